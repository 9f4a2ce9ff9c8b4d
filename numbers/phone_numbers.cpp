#include "phone_numbers.h"

#include "executable_dir.h"

#include <dlfcn.h>
#include <filesystem>
#include <sys/stat.h>

namespace keyspell {

namespace {

const char ModuleName[] = "libkeyspell-phonenumbers.so";
const char EntryName[] = "keyspell_phone_numbers_interface";

struct LoadedModule {
    const PhoneNumbersInterface *interface = nullptr;
    std::string error; // when there is none
};

bool isFile(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

LoadedModule failed(const std::string &why)
{
    return {nullptr, "cannot read numbers with a country code: " + why};
}

LoadedModule loadModule()
{
    const std::string ownDir = executableDir();
    if (ownDir.empty() || ownDir[0] != '/')
        return failed(std::string(ModuleName) + " is missing: the program's own folder is unknown");
    const std::vector<std::string> dirs = phoneNumbersModuleDirs(ownDir);
    for (const std::string &dir : dirs) {
        const std::string path = dir + '/' + ModuleName;
        if (!isFile(path))
            continue;
        // The module stays loaded until the program ends.
        void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return failed(std::string(ModuleName) + " cannot be loaded: " + ::dlerror());
        using Entry = const PhoneNumbersInterface *(*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(handle, EntryName));
        const PhoneNumbersInterface *interface = entry ? entry() : nullptr;
        if (!interface)
            return failed(path + " is not this program's module: it lacks " + EntryName);
        if (interface->version != PhoneNumbersInterfaceVersion)
            return failed(path + " is of another build of the program (version " + std::to_string(interface->version) +
                          ", not " + std::to_string(PhoneNumbersInterfaceVersion) + ")");
        return {interface, {}};
    }
    return failed(std::string(ModuleName) + " is missing: it is neither in " + dirs.front() + " nor in " + dirs.back());
}

} // namespace

std::vector<std::string> phoneNumbersModuleDirs(const std::string &executableDir)
{
    const std::filesystem::path own(executableDir);
    return {own.lexically_normal().string(), (own / KEYSPELL_MODULE_DIR_FROM_BIN).lexically_normal().string()};
}

const PhoneNumbersInterface &phoneNumbers()
{
    static const LoadedModule module = loadModule();
    if (!module.interface)
        throw PhoneNumbersMissing(module.error);
    return *module.interface;
}

} // namespace keyspell
