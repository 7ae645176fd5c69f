#pragma once
// A main window stand-in with the neighbours the report reads by name (the
// venue page's subwoofer choices, the array page's pins and lowest point),
// a Report page on it and a design that has been rigged.
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "state/ProjectState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qlx::test {

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        venue = new QWidget(&main);
        venue->setObjectName(QStringLiteral("FormVenue"));
        comboSubModel = combo(venue, "ComboSubModel", "- no sub -");
        comboSubNumber = combo(venue, "ComboSubNumber", "0");
        comboSubN = combo(venue, "ComboSubN", "--");
        suspSubYes = new QCheckBox(venue);
        suspSubYes->setObjectName(QStringLiteral("SuspSUBYes"));

        array = new QWidget(&main);
        array->setObjectName(QStringLiteral("FormArrayConfig"));
        labelPina = label(array, "LabelPina", " --");
        labelPinb = label(array, "LabelPinb", "--");
        textLcp1 = edit(array, "Text_LCP1", "3.25");
        textLcp2 = edit(array, "TextLCP2", "");
        for (const char *n : {"boxFLL_1p", "boxFLL_2p", "boxRLL_1p", "boxRLL_2p"})
            edit(array, n, "");

        s.unita = {1, 1.0, 1.0};
        s.info.nomeProgetto = QStringLiteral("Arena north");
        s.info.fonicoProgetto = QStringLiteral("R. Sound");
        s.venue.codiceModello = QStringLiteral("1");
        s.venue.flagSospeso = true;
        s.venue.numeroCasse = 3;
        s.geometria.angoliCasse[1] = -5;
        s.geometria.angoliCasse[2] = 2;
        s.geometria.angoliCasse[3] = 4;
        s.geometria.larghezzaArray = 30;
        s.geometria.altezzaUltimaCassa = 150;
        s.mira.altezzaHcb = 7.125;
        s.meccanica.massaTotale = 412;
        s.meccanica.foroFlybar = 9;
        s.meccanica.flagFront = true;
        s.meccanica.flag1PP = true;
        s.meccanica.clusterMinSF = 8;
        s.meccanica.riggingEseguito = true;

        ASSERT_TRUE(dir.isValid());
        setPrinterPdfPath(dir.filePath(QStringLiteral("report.pdf")));
        report = new FormReport(s, &main, &main);
    }

    void TearDown() override { delete report; }

    FormStampa &prepara()
    {
        report->Command1_Click();
        return *report->anteprimaCaricata();
    }

    static QComboBox *combo(QWidget *p, const char *name, const char *text)
    {
        auto *c = new QComboBox(p);
        c->setObjectName(QLatin1String(name));
        c->addItem(QLatin1String(text));
        return c;
    }
    static QLabel *label(QWidget *p, const char *name, const char *text)
    {
        auto *l = new QLabel(QLatin1String(text), p);
        l->setObjectName(QLatin1String(name));
        return l;
    }
    static QLineEdit *edit(QWidget *p, const char *name, const char *text)
    {
        auto *e = new QLineEdit(QLatin1String(text), p);
        e->setObjectName(QLatin1String(name));
        return e;
    }

    QWidget main;
    QWidget *venue = nullptr, *array = nullptr;
    QComboBox *comboSubModel = nullptr, *comboSubNumber = nullptr, *comboSubN = nullptr;
    QCheckBox *suspSubYes = nullptr;
    QLabel *labelPina = nullptr, *labelPinb = nullptr;
    QLineEdit *textLcp1 = nullptr, *textLcp2 = nullptr;
    ProjectState s;
    FormReport *report = nullptr;
    QTemporaryDir dir;
    ScopedMessageRecorder recorder; // answers the "printed to the file" notes
};

} // namespace qlx::test
