#pragma once
// A main window stand-in with a Report page on it and a design that has been
// rigged. The report reads the project state only: the stand-in has no pages.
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
        s.unita = UnitaMisura::metrica();
        s.info.nomeProgetto = QStringLiteral("Arena north");
        s.info.fonicoProgetto = QStringLiteral("R. Sound");
        s.venue.codiceModello = catalogo::Kar703;
        s.venue.flagSospeso = true;
        s.venue.numeroCasse = 3;
        s.venue.altezzaSospensione = 10;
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

    QWidget main;
    ProjectState s;
    FormReport *report = nullptr;
    QTemporaryDir dir;
    ScopedMessageRecorder recorder; // answers the "printed to the file" notes
};

} // namespace qlx::test
