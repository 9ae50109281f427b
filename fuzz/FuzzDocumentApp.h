// What a document needs of the program when it is opened outside it, by the document fuzz target
// and its seed writer: an offscreen Qt application, a settings store in a folder of the fuzzer's
// own, every message answered with its box's default button, and the data model's classes.
#pragma once

#include "foundation/AppServices.h"
#include "foundation/ColorItemList.h"
#include "foundation/RegManList.h"
#include "model/DataModelClasses.h"
#include "platform/afx/MessageSink.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>

class FuzzDocumentApp : public AppServices
{
public:
    FuzzDocumentApp(int& argc, char** argv) : m_qtApp((Prepare(), argc), argv), m_previous(SetAppServices(this))
    {
        SetMessageSink([](const CString&, UINT type, UINT) { return DefaultMessageAnswer(type); });
        SetBeepSink([](UINT) {});
        RegisterDataModelClasses();
    }
    ~FuzzDocumentApp() override { SetAppServices(m_previous); }
    FuzzDocumentApp(const FuzzDocumentApp&) = delete;
    FuzzDocumentApp& operator=(const FuzzDocumentApp&) = delete;

    CRegManList* GetRegManList() override { return &m_regManList; }
    CColorItemList* GetColorItemList() override { return &m_colorItemList; }
    WORD GetLoadedDocVersion() const override { return m_loadedDocVersion; }
    void SetLoadedDocVersion(WORD version) override { m_loadedDocVersion = version; }
    const OSVERSIONINFO& GetOsVersionInfo() const override { return m_osVersion; }

private:
    // No screen, and the user's own settings neither read nor written.
    static void Prepare()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString config = QDir::temp().filePath("zivra-fuzz-config");
        QDir().mkpath(config);
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
    }

    QApplication m_qtApp;
    AppServices* m_previous;
    CRegManList m_regManList;
    CColorItemList m_colorItemList;
    WORD m_loadedDocVersion = 0;
    OSVERSIONINFO m_osVersion{};
};
