// The committed fixtures under tests/data, found through ZIVRA_TEST_DATA, which CTest sets for
// every test and scripts/test for the whole-binary runs.
#pragma once

#include <QString>
#include <QtGlobal>

inline QString TestDataPath(const QString& relative)
{
    return qEnvironmentVariable("ZIVRA_TEST_DATA") + "/" + relative;
}
