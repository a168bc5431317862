#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/storage/Disk.h"

namespace tests {

/// A disk that fails on cue, as the system calls do. Each write, sync and rename is a numbered step: the step
/// `failingStep` fails, and with `staysFailing` every later one too, as on a disk that has filled up.
class FaultyDisk : public engine::Disk {
public:
    /// A full disk from that step on.
    void FillFrom(int step) {
        failingStep = step;
        staysFailing = true;
        error = ENOSPC;
    }
    void Fill() { FillFrom(steps + 1); }
    void Mend() { failingStep = 0; }

    int failingStep = 0;
    bool staysFailing = false;
    int error = EIO;
    int steps = 0;
    /// Every read fails with this, unless it is 0.
    int readError = 0;
    /// The most that one write takes.
    std::size_t pieceSize = 32;
    /// The steps taken, as "write", "sync" and "rename".
    std::vector<std::string> calls;

private:
    bool Fails(const char* call) {
        calls.emplace_back(call);
        ++steps;
        const bool fails = failingStep > 0 && (steps == failingStep || (staysFailing && steps > failingStep));
        if (fails) errno = error;
        return fails;
    }
    long Read(int file, char* into, std::size_t size) override {
        if (readError == 0) return Disk::Read(file, into, size);
        errno = readError;
        return -1;
    }
    long Write(int file, std::string_view bytes) override {
        return Fails("write") ? -1 : Disk::Write(file, bytes.substr(0, pieceSize));
    }
    int Sync(int file) override { return Fails("sync") ? -1 : Disk::Sync(file); }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails("rename") ? -1 : Disk::Rename(from, to);
    }
};

}  // namespace tests
