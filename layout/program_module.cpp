#include "program_module.h"

#include "executable_dir.h"

#include <dlfcn.h>
#include <filesystem>
#include <sys/stat.h>

namespace keyspell {

namespace {

bool isFile(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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
    for (const std::string &dir : dirs) {
        const std::string path = dir + '/' + fileName;
        if (!isFile(path))
            continue;
        void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return {nullptr, fileName + " cannot be loaded: " + ::dlerror()};
        void *entry = ::dlsym(handle, entryName);
        if (!entry)
            return {nullptr, path + " is not this program's module: it lacks " + entryName};
        return {entry, {}};
    }
    return {nullptr, fileName + " is missing: it is neither in " + dirs.front() + " nor in " + dirs.back()};
}

} // namespace keyspell
