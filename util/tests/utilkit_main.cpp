// Every test keeps its settings files in a folder of its own: one settings
// folder for the whole run.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir configDir;
    qputenv("QUMO_CONFIG_DIR", configDir.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
