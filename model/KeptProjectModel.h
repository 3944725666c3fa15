// A copy of the project model taken to be put back. The model is large (some 400 KB): each user
// owns one buffer kept for the program's life and filled again at each use, rather than a copy
// made and released each time; a use that starts while the buffer is in use (a nested call)
// makes a copy of its own, so that neither overwrites what the other keeps.
#pragma once

#include <memory>

#include "model/ProjectModel.h"

class CKeptProjectModel {
public:
    // The buffer of one user, for the program's life.
    struct Buffer {
        ProjectModel model{};
        bool inUse = false;
    };

    // Keeps g_ProjectModel as it is now, in buffer while no other use holds it.
    explicit CKeptProjectModel(Buffer& buffer);
    ~CKeptProjectModel();
    CKeptProjectModel(const CKeptProjectModel&) = delete;
    CKeptProjectModel& operator=(const CKeptProjectModel&) = delete;

    // The model kept.
    ProjectModel& Model() { return m_own ? *m_own : m_buffer.model; }
    const ProjectModel& Model() const { return m_own ? *m_own : m_buffer.model; }
    // g_ProjectModel made the model kept again.
    void PutBack() const { g_ProjectModel = Model(); }

private:
    Buffer& m_buffer;
    std::unique_ptr<ProjectModel> m_own;
};
