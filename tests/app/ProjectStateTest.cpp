// Opening projects puts every value into the state and the pages compute
// from it: the first array visit, the subwoofer count, damaged files.
#include "ProjectFixture.h"

#include "platform/NumberText.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "rigging/FormArrayConfig.h"
#include "shell/ArrayTables.h"
#include "state/ArrayFields.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QPalette>

#include <functional>

using namespace qlx;
using namespace qlx::testing;
using namespace qlx::progetto;

namespace {

class OpenedProject : public ProjectWindow {
protected:
    FormArrayConfig *openArray()
    {
        mw->commandSwitch(nav::Pagina::Array);
        return mw->arrayPage();
    }
    void newProject()
    {
        recorder.queueAnswer(MsgResult::Yes);
        mw->secondoF_Click(20);
    }
    // The rigging figures the array page shows for the current design.
    static QStringList figures(FormArrayConfig *a)
    {
        return {a->mass_1p->text(), a->TextTotLoad->text(), a->Text_LCP1->text(), a->boxRLL_1p->text(),
                a->boxFLL_1p->text(), a->FlyPos_1p->text()};
    }
    // The figures a fresh program shows for `model` × `count` on its first array visit.
    QStringList freshFigures(const QString &model, const QString &count)
    {
        start();
        pickModel(model);
        pickCount(count);
        const QStringList f = figures(openArray());
        start();
        return f;
    }
    QStringList messagesOf(const QString &file) const
    {
        QStringList out;
        for (const QString &t : recorder.texts())
            if (t.contains(QDir::toNativeSeparators(file)))
                out << t;
        return out;
    }
};

} // namespace

TEST_F(OpenedProject, TheFirstArrayVisitAfterNewOrOpenComputesTheRigging)
{
    const QStringList kar705 = freshFigures("KAR705-A", "12");
    ASSERT_EQ(kar705.value(0), "915");

    // A design visited before, then a different one opened.
    pickModel("KAR705-A");
    pickCount("12");
    ASSERT_TRUE(saveAs(path("big")));
    newProject();
    pickModel("KAR701-A");
    pickCount("4");
    openArray();
    mw->commandSwitch(nav::Pagina::Venue);
    open(path("big.qlx"));
    FormArrayConfig *a = openArray();
    EXPECT_EQ(figures(a), kar705);
    EXPECT_NE(mw->state().meccanica.sfMinimo705, 0);
    EXPECT_NE(mw->state().meccanica.cogX, 0);

    // New: the first visit shows what any later visit of that design shows.
    mw->commandSwitch(nav::Pagina::Venue);
    newProject();
    const QStringList prima = figures(openArray());
    const TestMeccanico primaVisita = mw->state().meccanica;
    mw->commandSwitch(nav::Pagina::Venue);
    EXPECT_EQ(figures(openArray()), prima);
    EXPECT_EQ(mw->state().meccanica.massaTotale, primaVisita.massaTotale);
    EXPECT_EQ(mw->state().meccanica.cogX, primaVisita.cogX);
    EXPECT_EQ(mw->state().meccanica.sfCombined, primaVisita.sfCombined);
}

TEST_F(OpenedProject, OpenKeepsTheFreeStandingSubwooferCount)
{
    setComboText(venue->ComboSubModel, "KAB406-A");
    venue->inputs->ComboSubModel_Click();
    setComboText(venue->ComboSubNumber, "5");
    venue->inputs->ComboSubNumber_Click();
    ASSERT_EQ(mw->state().sub.numSubFree, 5);
    ASSERT_TRUE(saveAs(path("subs")));
    newProject();
    open(path("subs.qlx"));
    EXPECT_EQ(comboText(venue->ComboSubNumber), "5");
    EXPECT_EQ(mw->state().sub.numSubFree, 5);
    EXPECT_EQ(mw->raccogliVoci()[70], "5");
    ASSERT_TRUE(mw->saveProjectFile(path("subs2.qlx")));
    EXPECT_EQ(leggiProgetto(readAll(path("subs2.qlx"))).voci[70], "5");
}

TEST_F(OpenedProject, ADamagedFileGivesOneMessageNamingEveryEntryItCouldNotApply)
{
    const QByteArray base = readAll(mw->startProjectPath());
    const QStringList defaults = mw->raccogliVoci();
    struct Caso {
        const char *nome;
        QByteArray dati;
        QList<int> nominate; // entries the message must name
    };
    QByteArray duplicata = base;
    {
        // One line written twice shifts every later entry by one line.
        const int riga = duplicata.indexOf("\r\n", duplicata.indexOf("TextFL_height")) + 2;
        duplicata.insert(riga, duplicata.mid(riga, duplicata.indexOf("\r\n", riga) + 2 - riga));
    }
    QByteArray binario;
    for (int i = 0; i < 4000; ++i)
        binario += char((i * 7919 + 13) % 256);
    const Caso casi[] = {
        {"cut.qlx", base.left(base.size() / 3), {29, 30, 31, 62}},
        {"dup.qlx", duplicata, {}},
        {"binary.qlx", binario, {}},
    };
    for (const Caso &c : casi) {
        start();
        writeAll(path(c.nome), c.dati);
        open(path(c.nome));
        const QStringList t = recorder.texts();
        ASSERT_EQ(t.size(), 1) << c.nome << ": " << t.join(" | ").toStdString();
        EXPECT_TRUE(t[0].contains(QDir::toNativeSeparators(path(c.nome)))) << t[0].toStdString();
        for (int i : c.nominate)
            EXPECT_TRUE(t[0].contains(QStringLiteral("entry %1 (").arg(i)) || t[0].contains("more entr"))
                << c.nome << " " << i;
        for (const QChar ch : t[0])
            EXPECT_TRUE(ch.isPrint() || ch == '\n') << c.nome << " " << int(ch.unicode());
        EXPECT_LT(t[0].count('\n'), 30) << c.nome;
        // No box reads the reader's placeholder.
        for (QComboBox *cb : {venue->ComboArrayModel, venue->ComboArrayNumber, venue->ComboSubModel,
                              venue->ComboSubModel2, venue->ComboSubNumber, venue->ComboSubN})
            EXPECT_NE(comboText(cb), "False") << c.nome << " " << cb->objectName().toStdString();
        for (QLineEdit *e : venue->findChildren<QLineEdit *>())
            EXPECT_NE(e->text(), "False") << c.nome << " " << e->objectName().toStdString();
    }
    // A cut file keeps the start-up model, count and suspension point.
    start();
    writeAll(path("cut.qlx"), base.left(base.size() / 3));
    open(path("cut.qlx"));
    const QStringList voci = mw->raccogliVoci();
    for (int i : {29, 30, 31, 26})
        EXPECT_EQ(voci[i], defaults[i]) << i;
    EXPECT_EQ(mw->state().venue.codiceModello, catalogo::Kar703);
    EXPECT_EQ(mw->state().venue.numeroCasse, 6);
}

TEST_F(OpenedProject, AnEmptyFileSaysSoAndChangesNothing)
{
    pickCount("8");
    const QStringList prima = mw->raccogliVoci();
    const QString caption = mw->windowTitle();
    for (const QByteArray &dati : {QByteArray(), QByteArray("\r\r\r"), QByteArray("\r\n\r\n")}) {
        recorder.clear();
        writeAll(path("empty.qlx"), dati);
        open(path("empty.qlx"));
        ASSERT_EQ(recorder.texts().size(), 1);
        const QString t = recorder.texts()[0];
        EXPECT_TRUE(t.contains(QDir::toNativeSeparators(path("empty.qlx"))));
        EXPECT_TRUE(t.contains("empty")) << t.toStdString();
        EXPECT_FALSE(t.contains("False"));
        EXPECT_EQ(mw->raccogliVoci(), prima);
        EXPECT_EQ(mw->windowTitle(), caption);
    }
}

TEST_F(OpenedProject, BackToAutoRerunsTheRiggingAndClearsTheCurrentSum)
{
    pickModel("KAR703-A");
    pickCount("8");
    FormArrayConfig *a = openArray();
    const QStringList automatico = figures(a);
    const TestMeccanico prima = mw->state().meccanica;
    a->ArrayFlgManual->click();
    recorder.queueAnswer(MsgResult::Ok);
    a->flgMan_saf->click(); // non-safety manual: any pick goes
    recorder.clear();
    // The widest splay on the top pair moves the centre of gravity.
    QComboBox *top = a->ComboBX[2];
    setComboText(top, top->itemText(top->count() - 1));
    a->ComboBX_Click(2);
    ASSERT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    ASSERT_NE(figures(a), automatico);
    EXPECT_EQ(a->TEXTSUM->palette().color(QPalette::Base), QColor(255, 255, 0));

    a->ArrayFlgAuto->click();
    EXPECT_EQ(figures(a), automatico);
    EXPECT_EQ(mw->state().meccanica.rearBracketLoadMax, prima.rearBracketLoadMax);
    EXPECT_EQ(mw->state().meccanica.cogX, prima.cogX);
    EXPECT_NE(a->TEXTSUM->palette().color(QPalette::Base), QColor(255, 255, 0));

    // Every option reruns it as well.
    const QString fronte = a->boxFLL_1p->text();
    a->ArrayFlgREAR->click();
    a->ArrayFlgFRONT->click();
    EXPECT_EQ(a->boxFLL_1p->text(), fronte);
}

TEST_F(OpenedProject, AnOpenedManualDesignShowsItsSumsAlike)
{
    pickModel("KAR703-A");
    pickCount("8");
    FormArrayConfig *a = openArray();
    a->ArrayFlgManual->click();
    ASSERT_FALSE(a->TEXTtarget->text().isEmpty());
    ASSERT_TRUE(saveAs(path("manual")));
    // A red sum left over from an earlier edit.
    a->TEXTtarget->setText("1");
    a->updateAngleSum();
    mw->commandSwitch(nav::Pagina::Venue);
    open(path("manual.qlx"));
    EXPECT_EQ(a->TEXTSUM->text(), a->TEXTtarget->text());
    EXPECT_NE(a->TEXTSUM->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_NE(a->TEXTSUM->palette().color(QPalette::Base), QColor(255, 255, 0));
}

// Two designs that between them move every entry the pages let a user move
// off its start-up value: a flown one with both planes, flown subwoofers and a
// hand-edited splay, and a stacked one saved on a "," machine.
TEST_F(OpenedProject, EveryEntryComesBackThroughSaveNewAndOpen)
{
    const QStringList predefinite = mw->raccogliVoci();
    QSet<int> mosse;
    struct Salvato {
        QString file;
        QStringList voci;
        QByteArray byte;
        QLocale locale;
    };
    QList<Salvato> salvati;
    auto giro = [&](const char *nome) {
        const QStringList prima = mw->raccogliVoci();
        for (int i = 0; i < kVoci; ++i)
            if (prima[i] != predefinite[i])
                mosse.insert(i);
        ASSERT_TRUE(saveAs(path(nome)));
        const QByteArray salvato = readAll(path(QString::fromLatin1(nome) + ".qlx"));
        mw->commandSwitch(nav::Pagina::Venue);
        newProject();
        recorder.clear();
        open(path(QString::fromLatin1(nome) + ".qlx"));
        EXPECT_TRUE(recorder.texts().isEmpty()) << nome << ": " << recorder.texts().join(" | ").toStdString();
        const QStringList dopo = mw->raccogliVoci();
        for (int i = 0; i < kVoci; ++i)
            EXPECT_EQ(dopo[i], prima[i]) << nome << " entry " << i << " " << nomeVoce(i).toStdString();
        ASSERT_TRUE(mw->saveProjectFile(path(QString::fromLatin1(nome) + "2.qlx")));
        EXPECT_EQ(readAll(path(QString::fromLatin1(nome) + "2.qlx")), salvato) << nome;
        salvati.append({path(QString::fromLatin1(nome) + ".qlx"), prima, salvato, QLocale()});
    };

    // Flown.
    venue->FlagPlane1->click();
    venue->FlagPlane2->click();
    venue->PL1FlgStanding->click();
    enter(venue->TextPL1_lenght, "12");
    enter(venue->TextPL1_height, "6");
    enter(venue->TextPL1_ELEV, "2");
    enter(venue->TextPL1_DIST, "29");
    venue->PL2FlgSeated->click();
    enter(venue->TextPL2_lenght, "16");
    enter(venue->TextPL2_height, "10.5");
    enter(venue->TextPL2_ELEV, "6.5");
    enter(venue->TextPL2_DIST, "40.5");
    venue->FLOORFlgSeated->click();
    enter(venue->TextFL_lenght, "55");
    enter(venue->TextFL_height, "1");
    enter(venue->TextCOV_begin, "7");
    enter(venue->TextCOV_end, "44");
    enter(venue->TextMT_H, "2");
    enter(venue->TextMS_P, "11");
    venue->SuspFLG_Manual->click();
    enter(venue->TEXT_manualH, "10.5");
    pickModel("KAR701-A");
    pickCount("8");
    scegli(venue->ComboSubModel, "KAB406-A", [&] { venue->inputs->ComboSubModel_Click(); });
    scegli(venue->ComboSubNumber, "3", [&] { venue->inputs->ComboSubNumber_Click(); });
    venue->SubFLG_inD->click();
    scegli(venue->ComboSubModel2, "KAR709-AS", [&] { venue->inputs->ComboSubModel2_Click(); });
    scegli(venue->ComboSubN, "2", [&] { venue->inputs->ComboSubN_Click(); });
    scegli(venue->ComboTextStageAngle, "3", [&] { venue->inputs->ComboTextStageAngle_Click(); });
    {
        auto &info = mw->state().info;
        info.fonicoProgetto = "Ada";
        info.nomeProgetto = "Hall";
        info.dataProgetto = "1/2/2026";
        info.noteProgetto = "two planes";
    }
    FormArrayConfig *a = openArray();
    a->ArrayFlgManual->click();
    a->flgMan_saf->click();
    a->flgMan_change->click();
    a->TEXTBoxGrd_change->setText("-3");
    a->confermaGriglia();
    const int riga = mw->state().venue.numSubSospesi + 3;
    QComboBox *c = a->ComboBX[size_t(riga)];
    scegli(c, c->itemText(c->count() - 1), [&] { a->ComboBX_Click(riga); });
    a->ArrayFlg_2P->click();
    ASSERT_EQ(recorder.texts().size(), 2) << recorder.texts().join(" | ").toStdString() << mw->raccogliVoci().mid(9, 13).join(" ").toStdString();
    recorder.clear();
    giro("flown");

    // Stacked, on a "," machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    start();
    venue->ArrayFLG_STACK->click();
    enter(venue->TextSP_H1, "2,5");
    scegli(venue->ComboSubModel2, "KAB406-A", [&] { venue->inputs->ComboSubModel2_Click(); });
    scegli(venue->ComboSubN, "2", [&] { venue->inputs->ComboSubN_Click(); });
    recorder.clear();
    giro("stacked");

    // The flybar's rear mounting, offered for the KAR703-A.
    QLocale::setDefault(QLocale::c());
    start();
    venue->FlagPlane1->click();
    venue->Check_theater->click();
    openArray()->ArrayFlgREAR->click();
    recorder.clear();
    giro("rear");

    // Each design opened over each other one: what the page held before
    // must not leak into what the file says.
    for (const Salvato &da : salvati) {
        for (const Salvato &su : salvati) {
            if (da.file == su.file)
                continue;
            QLocale::setDefault(su.locale);
            start();
            open(da.file);
            recorder.clear();
            open(su.file);
            EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
            const QStringList dopo = mw->raccogliVoci();
            for (int i = 0; i < kVoci; ++i)
                EXPECT_EQ(dopo[i], su.voci[i]) << da.file.toStdString() << " then " << su.file.toStdString()
                                              << " entry " << i << " " << nomeVoce(i).toStdString();
        }
    }

    // The same designs through files cut before an entry: the file opens as
    // the whole file would with the start-up project's values in place of
    // what was lost, and the one message names the first entry lost.
    const QByteArray avvio = readAll(mw->startProjectPath());
    for (const Salvato &d : salvati) {
        for (const int taglio : {20, 34, 50}) {
            QLocale::setDefault(d.locale);
            const QByteArray marca = "[elem:#_" + QByteArray::number(taglio) + "]";
            // The project's information is not the start-up project's: lost, it stays empty.
            const QByteArray fine = "[elem:#_59]";
            const QByteArray tagliato = d.byte.left(d.byte.indexOf(marca));
            const int da = avvio.indexOf(marca);
            start();
            writeAll(path("whole.qlx"), tagliato + avvio.mid(da, avvio.indexOf(fine) - da));
            open(path("whole.qlx"));
            const QStringList attese = mw->raccogliVoci();
            start();
            writeAll(path("cut.qlx"), tagliato);
            open(path("cut.qlx"));
            const QStringList t = recorder.texts();
            ASSERT_EQ(t.size(), 1) << t.join(" | ").toStdString();
            EXPECT_TRUE(t[0].contains(QStringLiteral("entry %1 (").arg(taglio))) << t[0].toStdString();
            const QStringList dopo = mw->raccogliVoci();
            for (int i = 0; i < kVoci; ++i)
                EXPECT_EQ(dopo[i], attese[i]) << d.file.toStdString() << " cut at " << taglio << " entry " << i
                                              << " " << nomeVoce(i).toStdString();
            // What the file still held is the design's, where the start-up
            // values of the rest leave it unchanged.
            for (int i = 1; i < 20; ++i)
                EXPECT_EQ(dopo[i], d.voci[i]) << d.file.toStdString() << " cut at " << taglio << " entry " << i;
        }
    }
    QLocale::setDefault(QLocale::c());

    // The hidden floor inclination has no control a user can reach.
    QStringList ferme;
    for (int i = 0; i < kVoci; ++i)
        if (i != 5 && !mosse.contains(i))
            ferme << QString::number(i);
    EXPECT_TRUE(ferme.isEmpty()) << "entries never moved: " << ferme.join(' ').toStdString();
}

// New starts every design from the same page: whatever model, mounting or
// subwoofers the last design used, the start-up project computes as it does
// in a freshly started program. The one thing New keeps is the aiming
// variant: once the top-height target has been found unreachable, the
// bottom-height variant stays for the rest of the run.
TEST_F(OpenedProject, NewAfterAnyDesignComputesAsAFreshStartButKeepsTheAimingVariantAsWritten)
{
    const QStringList vociFresche = mw->raccogliVoci();
    const AngoliPuntamento angoliFreschi = mw->state().angoli;
    const QString tabellaFresca = mw->state().tabelle.tabellaAttiva;
    ASSERT_TRUE(venue->newALG->isChecked());
    struct Caso {
        const char *modello;
        const char *numero;
        bool stack;
        bool variante; // the design turns the top-height variant off
    };
    const Caso casi[] = {{"KAR701-A", "8", true, false},
                         {"MZR502-A", "8", false, false},
                         {"KAR703-A", "4", true, false},
                         {"KAR705-A", "12", false, true}};
    for (const Caso &c : casi) {
        start();
        pickModel(c.modello);
        pickCount(c.numero);
        if (c.stack)
            venue->ArrayFLG_STACK->click();
        mw->commandSwitch(nav::Pagina::Array);
        mw->commandSwitch(nav::Pagina::Venue);
        newProject();
        // The project's information is asked for anew; every other entry is the start-up one.
        const QStringList voci = mw->raccogliVoci();
        for (int i = 0; i < kVoci; ++i)
            if (i < 59 || i > 62) {
                EXPECT_EQ(voci[i], vociFresche[i]) << c.modello << " entry " << i << " " << nomeVoce(i).toStdString();
            }
        EXPECT_EQ(mw->state().tabelle.tabellaAttiva, tabellaFresca) << c.modello;
        EXPECT_EQ(venue->newALG->isChecked(), !c.variante) << c.modello;
        if (c.variante)
            continue;
        EXPECT_EQ(mw->state().angoli.angoliCalc, angoliFreschi.angoliCalc) << c.modello;
        EXPECT_EQ(mw->state().angoli.angoliOut, angoliFreschi.angoliOut) << c.modello;
    }
}

namespace {

// Every text a page shows: its visible boxes, captions and combos, by name.
QMap<QString, QString> figurePagina(const QWidget *pagina)
{
    QMap<QString, QString> out;
    if (!pagina)
        return out;
    for (const QWidget *w : pagina->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        QString t;
        if (auto *e = qobject_cast<const QLineEdit *>(w))
            t = e->text();
        else if (auto *l = qobject_cast<const QLabel *>(w))
            t = l->text();
        else if (auto *c = qobject_cast<const QComboBox *>(w))
            t = comboText(c);
        else if (auto *b = qobject_cast<const QCheckBox *>(w))
            t = b->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        else
            continue;
        // A box that shows nothing shows no figure, hidden or not.
        if (!t.isEmpty())
            out.insert(w->objectName(), t);
    }
    return out;
}

} // namespace

// As a user checks a design: every figure on every page, shown before saving,
// is shown again after New and Open.
TEST_F(OpenedProject, EveryFigureOnEveryPageComesBackThroughSaveNewAndOpen)
{
    const QString nomi[] = {QStringLiteral("FormVenue"),   QStringLiteral("FormArrayConfig"),
                            QStringLiteral("FormMeccanica"), QStringLiteral("FormProcessor"),
                            QStringLiteral("FormSpl"),     QStringLiteral("FormSubForm"),
                            QStringLiteral("FormReport")};
    auto giro = [&] {
        QMap<QString, QMap<QString, QString>> tutte;
        for (size_t k = 0; k < std::size(nav::kPagine); ++k) {
            mw->commandSwitch(nav::kPagine[k]);
            if (mw->state().pagine.formAttivo == nav::nomeAttivo(nav::kPagine[k]))
                tutte.insert(nomi[k], figurePagina(mw->page(nomi[k])));
        }
        // What goes on paper: the report's preview, as opened from its page.
        mw->commandSwitch(nav::Pagina::Report);
        if (FormReport *report = mw->reportPage()) {
            report->Command1_Click();
            QApplication::processEvents();
            if (FormStampa *anteprima = report->anteprimaCaricata()) {
                tutte.insert(QStringLiteral("FormStampa"), figurePagina(anteprima));
                anteprima->hide();
            }
        }
        mw->commandSwitch(nav::Pagina::Venue);
        return tutte;
    };
    struct Caso {
        const char *nome;
        std::function<void()> progetta;
    };
    const Caso casi[] = {
        {"kar705", [&] {
             pickModel("KAR705-A");
             pickCount("12");
         }},
        {"kar701subs", [&] {
             pickModel("KAR701-A");
             pickCount("6");
             scegli(venue->ComboSubModel2, "KAR709-AS", [&] { venue->inputs->ComboSubModel2_Click(); });
             scegli(venue->ComboSubN, "2", [&] { venue->inputs->ComboSubN_Click(); });
             scegli(venue->ComboSubModel, "KAB408-A", [&] { venue->inputs->ComboSubModel_Click(); });
             scegli(venue->ComboSubNumber, "2", [&] { venue->inputs->ComboSubNumber_Click(); });
         }},
        {"kar701stack", [&] {
             pickModel("KAR701-A");
             venue->ArrayFLG_STACK->click();
             pickCount("5");
             scegli(venue->ComboSubModel2, "KAR709-AS", [&] { venue->inputs->ComboSubModel2_Click(); });
             scegli(venue->ComboSubN, "2", [&] { venue->inputs->ComboSubN_Click(); });
         }},
        {"kar703free", [&] {
             venue->FlagPlane1->click();
             enter(venue->TextFL_lenght, "50");
             scegli(venue->ComboSubModel, "KAB406-A", [&] { venue->inputs->ComboSubModel_Click(); });
             scegli(venue->ComboSubNumber, "4", [&] { venue->inputs->ComboSubNumber_Click(); });
             mw->commandSwitch(nav::Pagina::Array);
             mw->arrayPage()->ArrayFlgREAR->click();
             mw->commandSwitch(nav::Pagina::Venue);
         }},
        {"mzr502", [&] {
             pickModel("MZR502-A");
             pickCount("7");
             venue->SuspFLG_Manual->click();
             enter(venue->TEXT_manualH, "8");
         }},
        // Every model stacked as well as flown.
        {"kar705stack", [&] {
             pickModel("KAR705-A");
             venue->ArrayFLG_STACK->click();
             pickCount("4");
         }},
        {"kar703stack", [&] {
             venue->ArrayFLG_STACK->click();
             pickCount("5");
         }},
        {"mzr502stack", [&] {
             pickModel("MZR502-A");
             venue->ArrayFLG_STACK->click();
             pickCount("4");
         }},
    };
    // The banner's note of a height the program lowered tells what a run
    // did, not what the design is: the opened file starts from that height.
    const QString abbassata = QStringLiteral("Flybar pin not available with original max system height");
    auto senzaNota = [&](QMap<QString, QMap<QString, QString>> tutte) {
        auto &pagina = tutte[QStringLiteral("FormVenue")];
        const QString b = pagina.value(QStringLiteral("WarningLabel"));
        if (b.startsWith(abbassata))
            pagina.insert(QStringLiteral("WarningLabel"), b.mid(b.indexOf(QStringLiteral(" - ")) + 3));
        return tutte;
    };
    for (const Caso &c : casi) {
        start();
        c.progetta();
        recorder.clear();
        const auto prima = senzaNota(giro());
        ASSERT_TRUE(saveAs(path(QString::fromLatin1(c.nome)))) << c.nome;
        newProject();
        giro();
        open(path(QString::fromLatin1(c.nome) + ".qlx"));
        const auto dopo = giro();

        EXPECT_FALSE(prima.value(QStringLiteral("FormStampa")).isEmpty()) << c.nome << ": the preview showed nothing";
        EXPECT_EQ(dopo.keys(), prima.keys()) << c.nome;
        for (auto p = prima.begin(); p != prima.end(); ++p)
            for (auto f = p.value().begin(); f != p.value().end(); ++f)
                EXPECT_EQ(dopo.value(p.key()).value(f.key(), QStringLiteral("<not shown>")).toStdString(),
                          f.value().toStdString())
                    << c.nome << " " << p.key().toStdString() << "." << f.key().toStdString();
    }
}

// The ranges a design on screen has moved (a plane's distance pushed past the
// coverage begin) are that design's: a file is checked against its fields'
// own ranges, whatever was on screen before it.
TEST_F(OpenedProject, AnOpenedFileIsNotCheckedAgainstTheRangesOfTheDesignOnScreen)
{
    venue->FlagPlane1->click();
    enter(venue->TextPL1_DIST, "20");
    ASSERT_TRUE(saveAs(path("near")));

    start();
    venue->FlagPlane1->click();
    enter(venue->TextCOV_begin, "30");
    ASSERT_EQ(venue->TextPL1_DIST->text(), "31");
    recorder.clear();
    open(path("near.qlx"));
    EXPECT_TRUE(recorder.texts().isEmpty()) << recorder.texts().join(" | ").toStdString();
    EXPECT_EQ(venue->TextPL1_DIST->text(), "20");
    EXPECT_DOUBLE_EQ(mw->state().venue.pl1Distanza, 20);
}

// The limits a design moved on screen go with it: after Open the fields check
// what they would check had the program just started with that file.
TEST_F(OpenedProject, OpenStartsTheFieldRangesAfreshAsAFreshProgramWould)
{
    venue->FlagPlane2->click();
    ASSERT_TRUE(saveAs(path("planes")));
    auto ranges = [&] {
        QStringList r;
        for (const CampoVenue &c : campiVenue())
            if (c.tipo == TipoCampo::Numero)
                r << mw->state().ingressiVenue.range(QLatin1String(c.nome));
        return r;
    };
    start();
    open(path("planes.qlx"));
    const QStringList fresche = ranges();

    start();
    venue->FlagPlane1->click();
    enter(venue->TextCOV_begin, "35");
    enter(venue->TextCOV_end, "56");
    ASSERT_NE(ranges(), fresche);
    open(path("planes.qlx"));
    EXPECT_EQ(ranges(), fresche);
}

namespace {

// The array page's figures as a user compares them; Target is left out: after
// Open it is the rows' own sum, so a hand-edited design opens with no red sum.
QMap<QString, QString> figureArray(const FormArrayConfig *a)
{
    QMap<QString, QString> f = figurePagina(a);
    f.remove(QStringLiteral("TEXTtarget"));
    return f;
}

} // namespace

// Open puts the array entries into the state alone; the page, whenever it is
// first shown after that, or at once when it exists, lays itself out from it.
TEST_F(OpenedProject, AnOpenedArrayDesignIsShownFromTheStateWhetherOrNotThePageWasBuilt)
{
    // A hand-edited flown design: manual, non-safety, grid typed, rear, two picks.
    pickModel("KAR703-A");
    pickCount("8");
    FormArrayConfig *a = openArray();
    a->ArrayFlgREAR->click();
    a->ArrayFlg_2P->click();
    a->ArrayFlgManual->click();
    recorder.queueAnswer(MsgResult::Ok);
    a->flgMan_saf->click();
    a->flgMan_change->click();
    a->TEXTBoxGrd_change->setText("-3");
    a->confermaGriglia();
    QComboBox *c = a->ComboBX[4];
    scegli(c, c->itemText(c->count() - 1), [&] { a->ComboBX_Click(4); });
    const QMap<QString, QString> manuale = figureArray(a);
    const QStringList vociManuale = mw->raccogliVoci();
    ASSERT_EQ(vociManuale[35], "1");
    ASSERT_TRUE(saveAs(path("manual")));
    // The same model, automatic and on the front mounting.
    start();
    pickModel("KAR703-A");
    pickCount("8");
    const QMap<QString, QString> automatico = figureArray(openArray());
    const QStringList vociAuto = mw->raccogliVoci();
    ASSERT_TRUE(saveAs(path("auto")));

    // A program that never built the page.
    start();
    open(path("manual.qlx"));
    EXPECT_EQ(mw->page(QStringLiteral("FormArrayConfig")), nullptr) << "Open builds no page";
    EXPECT_TRUE(mw->state().editor.manuale);
    EXPECT_FALSE(mw->state().editor.sicurezza);
    EXPECT_FALSE(mw->state().meccanica.flagFront);
    EXPECT_FALSE(mw->state().meccanica.flag1PP);
    EXPECT_EQ(mw->raccogliVoci(), vociManuale);
    EXPECT_EQ(figureArray(openArray()), manuale);

    // Over each other, on a page that exists: nothing of the design before stays.
    struct Passo {
        const char *file;
        const QMap<QString, QString> &figure;
        const QStringList &voci;
    };
    for (const Passo &p : {Passo{"auto.qlx", automatico, vociAuto}, Passo{"manual.qlx", manuale, vociManuale},
                           Passo{"auto.qlx", automatico, vociAuto}}) {
        mw->commandSwitch(nav::Pagina::Venue);
        recorder.clear();
        open(path(p.file));
        EXPECT_TRUE(recorder.texts().isEmpty()) << p.file << ": " << recorder.texts().join(" | ").toStdString();
        EXPECT_EQ(mw->raccogliVoci(), p.voci) << p.file;
        // Laid out at once: the boxes already say what the file says.
        FormArrayConfig *pagina = mw->arrayPage();
        EXPECT_EQ(pagina->ArrayFlgManual->isChecked(), p.voci[35] == "1") << p.file;
        EXPECT_EQ(pagina->ArrayFlgREAR->isChecked(), p.voci[56] == "1") << p.file;
        const QMap<QString, QString> dopo = figureArray(openArray());
        EXPECT_EQ(dopo, p.figure) << p.file;
        for (auto f = p.figure.begin(); f != p.figure.end(); ++f)
            EXPECT_EQ(dopo.value(f.key(), "<not shown>").toStdString(), f.value().toStdString())
                << p.file << " " << f.key().toStdString();
        for (auto f = dopo.begin(); f != dopo.end(); ++f)
            EXPECT_TRUE(p.figure.contains(f.key())) << p.file << " shows " << f.key().toStdString();
    }
}

// Leaving the array page for the venue page switches a manual design back to
// automatic, one just opened as well as one made on the page.
TEST_F(OpenedProject, LeavingAManualDesignForTheVenuePageSwitchesItToAuto)
{
    pickModel("KAR703-A");
    pickCount("8");
    openArray()->ArrayFlgManual->click();
    ASSERT_TRUE(saveAs(path("manual")));
    for (const bool costruita : {false, true}) {
        start();
        if (costruita) {
            openArray();
            mw->commandSwitch(nav::Pagina::Venue);
        }
        open(path("manual.qlx"));
        FormArrayConfig *a = openArray();
        ASSERT_TRUE(a->ArrayFlgManual->isChecked()) << costruita;
        ASSERT_TRUE(a->flgMan_saf->isVisible()) << costruita;
        recorder.clear();
        mw->commandSwitch(nav::Pagina::Venue);
        EXPECT_TRUE(recorder.texts().contains("Now switching to Auto mode!")) << costruita;
        EXPECT_FALSE(mw->state().editor.manuale) << costruita;
        EXPECT_EQ(mw->raccogliVoci().mid(34, 2), QStringList({"1", "0"})) << costruita;
        EXPECT_TRUE(a->ArrayFlgAuto->isChecked()) << costruita;
        EXPECT_FALSE(a->ArrayFlgManual->isChecked()) << costruita;
        // Back on the venue page, nothing more to switch.
        recorder.clear();
        mw->commandSwitch(nav::Pagina::Venue);
        EXPECT_FALSE(recorder.texts().contains("Now switching to Auto mode!")) << costruita;
    }
}
