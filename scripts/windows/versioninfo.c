/* Prints the version information of Windows programs as Explorer reads it (GetFileVersionInfo,
   VerQueryValue), and the number of icons each carries, in UTF-8 lines "FILE: NAME=VALUE".
   Built and run by scripts/test-windows:
     x86_64-w64-mingw32-gcc -municode -o versioninfo.exe versioninfo.c -lversion */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

static void print(const wchar_t *text)
{
    char buffer[4096];
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    DWORD written;
    if (length > 1)
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), buffer, (DWORD)length - 1, &written, NULL);
}

static BOOL CALLBACK countIcon(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR count)
{
    (void)module; (void)type; (void)name;
    ++*(int *)count;
    return TRUE;
}

static int report(const wchar_t *file)
{
    DWORD ignored;
    DWORD size = GetFileVersionInfoSizeW(file, &ignored);
    void *data = size ? malloc(size) : NULL;
    if (!data || !GetFileVersionInfoW(file, 0, size, data)) {
        wchar_t line[1024];
        swprintf(line, 1024, L"%ls: no version information\n", file);
        print(line);
        free(data);
        return 1;
    }
    VS_FIXEDFILEINFO *fixed;
    UINT length;
    wchar_t line[1024];
    if (VerQueryValueW(data, L"\\", (void **)&fixed, &length) && length >= sizeof *fixed) {
        swprintf(line, 1024, L"%ls: FileVersionNumber=%u.%u.%u.%u\n", file, HIWORD(fixed->dwFileVersionMS),
                 LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
        print(line);
    }
    struct { WORD language, codePage; } *translation;
    if (VerQueryValueW(data, L"\\VarFileInfo\\Translation", (void **)&translation, &length) && length >= 4) {
        static const wchar_t *const names[] = {L"ProductName", L"FileDescription", L"FileVersion", L"ProductVersion",
                                               L"LegalCopyright", L"OriginalFilename"};
        swprintf(line, 1024, L"%ls: Translation=%04x%04x\n", file, translation->language, translation->codePage);
        print(line);
        for (size_t i = 0; i < sizeof names / sizeof *names; ++i) {
            wchar_t path[128];
            wchar_t *value;
            swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage,
                     names[i]);
            if (VerQueryValueW(data, path, (void **)&value, &length) && length > 0) {
                swprintf(line, 1024, L"%ls: %ls=%ls\n", file, names[i], value);
                print(line);
            }
        }
    }
    free(data);
    int icons = 0;
    HMODULE module = LoadLibraryExW(file, NULL, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module) {
        EnumResourceNamesW(module, (LPCWSTR)RT_GROUP_ICON, countIcon, (LONG_PTR)&icons);
        FreeLibrary(module);
    }
    swprintf(line, 1024, L"%ls: IconGroups=%d\n", file, icons);
    print(line);
    return 0;
}

int wmain(int argc, wchar_t **argv)
{
    int failed = 0;
    for (int i = 1; i < argc; ++i)
        failed |= report(argv[i]);
    return failed;
}
