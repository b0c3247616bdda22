#pragma once
// A full disk without root: while it lives, no file of this process may grow
// past the given size. A write past it fails with EFBIG (SIGXFSZ is ignored, so
// the process lives on), as a write on a full disk fails with ENOSPC. The soft
// limit and the signal's handler are put back when it goes.
#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_valid = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (!m_valid)
            return;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = m_old;
        lower.rlim_cur = bytes;
        m_valid = m_oldHandler != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        if (m_oldHandler != SIG_ERR)
            std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool valid() const { return m_valid; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_ERR;
    bool m_valid = false;
};
