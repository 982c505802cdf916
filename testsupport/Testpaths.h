#pragma once
// The folders a test program reads at run time. The build writes them into
// a unit of the program's own (qumo_add_test, qumo_test_paths in
// cmake/Qumo.cmake), the only unit that names them: the program's other
// units then compile alike in every checkout and come from the compiler
// cache. A folder the program was given none of is empty.

#include <QString>

namespace Testpaths {

extern const char* const DataDir;           // the tests/data folder beside the program's sources
extern const char* const BinaryDir;         // the program's build folder
extern const char* const PluginDir;         // the build's plug-in folder
extern const char* const OracleDir;         // the test vectors of the oracle programs
extern const char* const NetPeers;          // the scripts of the networking tests' peers
extern const char* const DemoImportDir;     // the demo school's import examples
extern const char* const DeviceDataDir;     // the device files of the file tests
extern const char* const ScriptProgramsDir; // the Pascal programs of the script oracle
extern const char* const TestModuleDir;     // the folder of the test module
extern const char* const RekenbladStub;     // the Pascal stub of the grade spreadsheet oracle
extern const char* const GenrapportStub;    // the Pascal stub of the report generator oracle
extern const char* const FtpPeer;           // the FTP peer script of the networking tests
extern const char* const SmtpPeer;          // the SMTP peer script of the networking tests
extern const char* const SchemaDir;         // the public XML schemas written files are checked against

// The folder followed by the rest of a path ("/name.txt").
inline QString Path(const char* folder, const char* rest = "")
{
    return QString::fromUtf8(folder) + QString::fromUtf8(rest);
}

} // namespace Testpaths
