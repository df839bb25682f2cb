// Folder permissions as every user meets them, for tests that run as the superuser too.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <initializer_list>

namespace plotvane::testing {

// The superuser may write into a read-only folder and enter any folder. This gives up those two
// privileges for the rest of the process, so that it meets permissions as any other user does;
// it stays the owner of its own files. Does nothing for any other user.
inline void GiveUpPermissionOverride() {
    if (::geteuid() != 0) {
        return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    if (::syscall(SYS_capget, &header, data.data()) != 0) {
        return;
    }
    for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        const unsigned bit = 1U << (capability % 32);
        data[capability / 32].effective &= ~bit;
        data[capability / 32].permitted &= ~bit;
    }
    ::syscall(SYS_capset, &header, data.data());
}

}  // namespace plotvane::testing
