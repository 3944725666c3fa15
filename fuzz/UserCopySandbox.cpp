#include "fuzz/UserCopySandbox.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>

#include "framework/core/Paths.h"
#include "framework/core/Profile.h"

namespace fuzz {

namespace {

// Root writes any folder whatever its mode, so the program would take a closed program folder
// for its own. The process gives up that override for good (it keeps reading everything, and
// its own files stay its own); other users never had it.
bool GiveUpWritingOthersFolders()
{
    static const bool given = [] {
        if (geteuid() != 0) return true;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (syscall(SYS_capget, &header, data) != 0) return false;
        const unsigned bit = 1u << CAP_DAC_OVERRIDE;
        data[0].effective &= ~bit;
        data[0].permitted &= ~bit;
        data[0].inheritable &= ~bit;
        return syscall(SYS_capset, &header, data) == 0;
    }();
    return given;
}

}  // namespace

UserCopySandbox::UserCopySandbox(LPCTSTR name, const std::string& shipped, const std::string& own)
{
    if (const char* before = std::getenv("XDG_DATA_HOME")) m_dataBefore = before, m_dataWasSet = true;
    if (!GiveUpWritingOthersFolders()) return;
    // The profile names the user's own folder in the data folder; the program sets it at start.
    if (AfxGetProfileFolderName().IsEmpty()) {
        AfxSetProfileName("Korvane", "Zelkora");
        m_profileNamed = true;
    }
    const CString install = m_sandbox.File("install/");
    const CString data = m_sandbox.File("data/");
    std::string dataOs;
    if (!AfxCreateFolder(install) || !AfxPathToOs(install, m_installOs) || !AfxPathToOs(data, dataOs) ||
        !AfxCreateFolders(data + AfxGetProfileFolderName()))
        return;
    setenv("XDG_DATA_HOME", dataOs.c_str(), 1);
    const CString ownName = CString("data/") + AfxGetProfileFolderName() + name;
    if (!m_sandbox.Put(CString("install/") + name, shipped) || !m_sandbox.Put(ownName, own)) return;
    chmod(m_installOs.c_str(), 0555);
    AfxSetProgramFolder(install);
    m_ready = AfxGetUserDataFolder() != install;
}

UserCopySandbox::~UserCopySandbox()
{
    AfxSetProgramFolder(m_sandbox.File(""));
    if (!m_installOs.empty()) chmod(m_installOs.c_str(), 0755);
    if (m_dataWasSet) setenv("XDG_DATA_HOME", m_dataBefore.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (m_profileNamed) AfxSetProfileName("", "");
}

}  // namespace fuzz
