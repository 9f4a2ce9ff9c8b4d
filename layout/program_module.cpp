#include "program_module.h"

#include "executable_dir.h"

#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace keyspell {

namespace {

// What is at `path` when it is no module, for the message: "a FIFO", "a
// folder", ...; empty for a regular file or nothing at all.
std::string whatElseIsThere(const struct stat &info)
{
    if (S_ISDIR(info.st_mode))
        return "a folder";
    if (S_ISFIFO(info.st_mode))
        return "a FIFO";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return "a device";
    if (S_ISSOCK(info.st_mode))
        return "a socket";
    return {};
}

bool readAt(int fd, void *buffer, size_t size, off_t offset)
{
    return ::pread(fd, buffer, size, offset) == static_cast<ssize_t>(size);
}

// Whether the regular file at `path` is a whole 64-bit ELF file: the loader
// maps it, and a page of it that is not there ends the program with SIGBUS,
// so a file cut short is told before it is loaded.
bool isWholeElfFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info;
    Elf64_Ehdr header;
    bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && readAt(fd, &header, sizeof header, 0) &&
                 std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64 &&
                 header.e_phentsize == sizeof(Elf64_Phdr);
    const auto size = static_cast<uint64_t>(whole ? info.st_size : 0);
    const auto within = [size](uint64_t offset, uint64_t length) { return offset <= size && length <= size - offset; };
    whole = whole && within(header.e_phoff, uint64_t{header.e_phnum} * sizeof(Elf64_Phdr)) &&
            within(header.e_shoff, uint64_t{header.e_shnum} * header.e_shentsize);
    for (unsigned i = 0; whole && i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        whole = readAt(fd, &segment, sizeof segment, static_cast<off_t>(header.e_phoff + i * sizeof segment)) &&
                within(segment.p_offset, segment.p_filesz);
    }
    ::close(fd);
    return whole;
}

} // namespace

std::vector<std::string> programModuleDirs(const std::string &executableDir)
{
    const std::filesystem::path own(executableDir);
    return {own.lexically_normal().string(), (own / KEYSPELL_MODULE_DIR_FROM_BIN).lexically_normal().string()};
}

ProgramModule openProgramModule(const std::string &fileName, const char *entryName)
{
    const std::string ownDir = executableDir();
    if (ownDir.empty() || ownDir[0] != '/')
        return {nullptr, fileName + " is missing: the program's own folder is unknown"};
    const std::vector<std::string> dirs = programModuleDirs(ownDir);
    std::string notModules; // what is there instead, when it is not a regular file
    std::string damaged;    // the files of that name that are not whole
    for (const std::string &dir : dirs) {
        const std::string path = dir + '/' + fileName;
        struct stat info;
        if (::stat(path.c_str(), &info) != 0)
            continue;
        const std::string other = whatElseIsThere(info);
        if (!other.empty()) {
            if (notModules.empty())
                notModules = path + " is " + other + ", not a module";
            continue;
        }
        if (!isWholeElfFile(path)) {
            damaged += (damaged.empty() ? " (" : ", ") + path;
            continue;
        }
        void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return {nullptr, fileName + " cannot be loaded: " + ::dlerror()};
        void *entry = ::dlsym(handle, entryName);
        if (!entry)
            return {nullptr, path + " is not this program's module: it lacks " + entryName};
        return {entry, {}};
    }
    if (!notModules.empty())
        return {nullptr, notModules};
    std::string missing = fileName + " is missing: it is neither in " + dirs.front() + " nor in " + dirs.back();
    if (!damaged.empty())
        missing += damaged + " is cut short, or no ELF file at all)";
    return {nullptr, missing};
}

} // namespace keyspell
