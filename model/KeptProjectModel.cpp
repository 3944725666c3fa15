/*
 * Takes the shared buffer when it is free, else a private copy; only the use that took the buffer
 * frees it.
 */
#include "model/KeptProjectModel.h"

CKeptProjectModel::CKeptProjectModel(Buffer& buffer) : m_buffer(buffer)
{
    if (m_buffer.inUse) {
        m_own = std::make_unique<ProjectModel>(g_ProjectModel);
        return;
    }
    m_buffer.model = g_ProjectModel;
    m_buffer.inUse = true;
}

CKeptProjectModel::~CKeptProjectModel()
{
    if (!m_own) m_buffer.inUse = false;
}
