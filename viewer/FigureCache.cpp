/*
 * Keeps, per path, what a report's figures need, each computed once. Get loads a drawing for
 * display and records whether it is ready, missing or damaged. Extents and SmallestText share one
 * survey per path; the survey reads the file without loading it for display. Extents also stores
 * its ShownExtents result per path.
 */
#include "viewer/FigureCache.h"

#include <QFileInfo>

const CFigureCache::Entry& CFigureCache::Get(const QString& path)
{
    auto it = m_entries.find(path);
    if (it != m_entries.end()) return *it->second;
    auto entry = std::make_unique<Entry>();
    if (!QFileInfo(path).isFile()) {
        entry->state = Missing;
    } else if (!entry->drawing.Load(path, &entry->error) || entry->drawing.Extents().width() <= 0 ||
               entry->drawing.Extents().height() <= 0) {
        // A drawing without extents has nothing to scale to: shown as damaged too.
        entry->state = Damaged;
    } else {
        entry->state = Ready;
    }
    // A failed load is cached as well, so a missing or damaged file is looked at only once per
    // path.
    return *m_entries.emplace(path, std::move(entry)).first->second;
}

const CFigureCache::Entry* CFigureCache::Find(const QString& path) const
{
    auto it = m_entries.find(path);
    return it == m_entries.end() ? nullptr : it->second.get();
}

QRectF CFigureCache::ShownExtents(const QRectF& declared, const QRectF& drawn)
{
    const bool hasDeclared = declared.width() > 0 && declared.height() > 0;
    // When the drawn rectangle has no area, the declared one is used if it has area, else an empty
    // rectangle.
    if (!(drawn.width() > 0 && drawn.height() > 0)) return hasDeclared ? declared : QRectF();
    // With declared 100×100, drawn 80×95 gives the drawn extents because 80 < 0.9·100; drawn 95×95
    // gives the declared ones.
    if (!hasDeclared || drawn.width() < kDrawnShare * declared.width() || drawn.height() < kDrawnShare * declared.height())
        return drawn;
    return declared;
}

QRectF CFigureCache::Extents(const QString& path)
{
    auto it = m_extents.find(path);
    if (it != m_extents.end()) return it->second;
    const CDxfSurvey& survey = Survey(path);
    const QRectF shown = ShownExtents(survey.declared, survey.drawn);
    return m_extents.emplace(path, shown).first->second;
}

double CFigureCache::SmallestText(const QString& path) { return Survey(path).smallestText; }

const CDxfSurvey& CFigureCache::Survey(const QString& path)
{
    auto it = m_surveys.find(path);
    if (it != m_surveys.end()) return it->second;
    // The survey is stored by value and returned by reference; std::map nodes do not move when
    // others are inserted.
    return m_surveys.emplace(path, CDxfSurvey::OfFile(path)).first->second;
}
