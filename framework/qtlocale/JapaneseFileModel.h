// Qt's file dialog as the rest of the program speaks: Qt names a file's type in English
// ("Folder", "zkr File") and writes sizes and dates in the locale of the environment, which
// may be English. This model sits between the dialog and its file system model and gives
// those columns in Japanese, as the platform's own file dialog shows them.
#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

class CJapaneseFileModel : public QIdentityProxyModel {
public:
    explicit CJapaneseFileModel(QObject* parent = nullptr) : QIdentityProxyModel(parent) {}
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Puts the model into a widget-based (not native) file dialog and makes its type column
    // wide enough for the names it shows.
    static void Install(QFileDialog& dialog);
};
