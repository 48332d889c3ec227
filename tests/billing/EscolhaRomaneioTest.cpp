// The load-building tab as a clerk drives it, with mouse and keys delivered as the window system
// delivers them (so an open list takes them, as on a desktop): the load chooser drops its list
// down and the chosen load is edited; the carrier's search shows its rows; pictures of the tab.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>
#include <QWindow>

#include "fixtures/Aba.h"
#include "FaturamentoTeste.h"
#include "billing/U_Faturamento.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/LookupField.h"

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                                      Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods, const QString& text = QString(),
                                    bool autorep = false, ushort count = 1);
QT_END_NAMESPACE

using billing::F_Faturamento;
using billing::TF_Faturamento;
using namespace platform::ui;

namespace {

int g_instante = 1000;

// A left click at the widget's point, through its window.
void clica(QWidget* w, QPoint p) {
    QWindow* janela = w->window()->windowHandle();
    ASSERT_TRUE(janela);
    const QPointF local = janela->mapFromGlobal(w->mapToGlobal(p));
    const QPointF global = w->mapToGlobal(p);
    g_instante += 1000;  // never a double click
    qt_handleMouseEvent(janela, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, g_instante);
    QApplication::processEvents();
    qt_handleMouseEvent(janela, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, g_instante + 50);
    QApplication::processEvents();
}

// A key to whichever window has the keyboard (an open list takes it).
void tecla(QWidget* w, int key, Qt::KeyboardModifiers mods = {}) {
    QWidget* alvo = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : w->window();
    QWindow* janela = alvo->windowHandle();
    ASSERT_TRUE(janela);
    qt_handleKeyEvent(janela, QEvent::KeyPress, key, mods);
    qt_handleKeyEvent(janela, QEvent::KeyRelease, key, mods);
    QApplication::processEvents();
}

// Lets the real time pass that a list needs before it takes a click (a press that opened it
// must not choose at once).
void espera(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool listaAberta(DBLookupComboBox* c) { return c->view()->isVisible(); }

int linhaDaLista(DBLookupComboBox* c, const QString& numero) {
    for (int r = 0; r < c->model()->rowCount(); ++r)
        if (c->model()->index(r, 0).data().toString() == numero) return r;
    return -1;
}

}  // namespace

class EscolhaRomaneio : public billingtest::BibliotecaFaturamento {
protected:
    // The simplified-expedition company, with a load of its own holding order 201.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        db().exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, usuario_visto, expedido) "
                  "VALUES (301, 3, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'A', 'VELMO', 1)");
        db().exec("UPDATE velmo_ven.pedido SET sequencial_romaneio = 301, ordem_carregamento = 1 WHERE sequencial_pedido = 201");
        db().exec("CALL velmo.pkg_velmo__set_empresa(3)");
    }
    TF_Faturamento& abreAba() {
        velmo::executa_faturamento(0);
        auto& f = *F_Faturamento;
        EXPECT_TRUE(testes::clicaAba(f.tbsRomaneio));
        QApplication::processEvents();
        f.setWindowState(Qt::WindowNoState);
        f.resize(1280, 720);
        QApplication::processEvents();
        return f;
    }
};

TEST_F(EscolhaRomaneio, TheChooserOpensByMouseAndByAltDownAndTheChosenLoadIsEdited) {
    const struct {
        const char* nome;
        bool mouse;
    } casos[] = {{"mouse", true}, {"Alt+Down", false}};
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto& f = abreAba();
        DBLookupComboBox* combo = f.ComboRomaneio;
        ASSERT_TRUE(combo->isVisible());
        EXPECT_EQ(f.edtRomaneio->text(), "Novo");
        EXPECT_FALSE(f.btnGravaRomaneio->isEnabled());
        f.SetActiveControl(f.viewPedidosExpedidos);
        if (c.mouse) {
            clica(combo, combo->rect().center());
        } else {
            // Entering drops the list down; Esc folds it and Alt+Down opens it again.
            f.SetActiveControl(combo);
            QApplication::processEvents();
            ASSERT_TRUE(listaAberta(combo));
            tecla(combo, Qt::Key_Escape);
            ASSERT_FALSE(listaAberta(combo));
            tecla(combo, Qt::Key_Down, Qt::AltModifier);
        }
        ASSERT_TRUE(listaAberta(combo));
        const int linha = linhaDaLista(combo, "301");
        ASSERT_GE(linha, 0);
        EXPECT_EQ(combo->model()->index(0, 0).data().toString(), "Novo");
        QAbstractItemView* lista = combo->view();
        if (c.mouse) {
            espera(QApplication::doubleClickInterval() + 100);
            clica(lista->viewport(), lista->visualRect(lista->model()->index(linha, 0)).center());
        } else {
            while (lista->currentIndex().row() < linha) tecla(combo, Qt::Key_Down);
            EXPECT_EQ(lista->currentIndex().row(), linha);
            tecla(combo, Qt::Key_Return);
        }
        EXPECT_FALSE(listaAberta(combo));
        // The box keeps showing the chosen load while the tab reads its lists again.
        EXPECT_EQ(combo->KeyValue().toLongLong(), 301);
        EXPECT_EQ(combo->currentText(), "301");
        // The tab edits the chosen load: its order on the grid, its fields open.
        EXPECT_EQ(f.edtRomaneio->text(), "301");
        EXPECT_EQ(f.viewRomaneio->View()->model()->rowCount(), 1);
        EXPECT_EQ(f.viewRomaneio->ViewValue(0, "SEQUENCIAL_PEDIDO").toInt(), 201);
        EXPECT_TRUE(f.btnGravaRomaneio->isEnabled());
        EXPECT_TRUE(f.DBEdit2->isEnabled());
        f.Free();
    }
}

// The carrier's search on the tab: F3 shows the carriers on the dialog's grid, whatever the case
// of the typed name; the chosen one goes into the load.
TEST_F(EscolhaRomaneio, TheCarrierSearchShowsItsRowsAndFindsAMixedCaseNameInAnyCase) {
    auto& f = abreAba();
    f.ComboRomaneio->ChooseKey(301);
    ASSERT_EQ(f.edtRomaneio->text(), "301");
    ASSERT_TRUE(testes::clicaAba(f.tbsDadosTransporte));
    QApplication::processEvents();
    const struct {
        const char* texto;
        int linhas;
    } casos[] = {{"rodo sul", 1}, {"RODO", 1}, {"Frio Paraná", 1}, {"ltda", 3}, {"nenhuma", 0}};
    for (auto& c : casos) {
        SCOPED_TRACE(c.texto);
        int todas = -1, achadas = -1;
        QString texto;
        script.ExpectModal("F_PesquisaGlobal", [&](Form& d) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(d);
            todas = p.DBGrid1->View()->model()->rowCount();
            p.Word_Search->TypeText(QString::fromUtf8(c.texto));
            p.B_Pesquisa->Press();
            QTableView* v = p.DBGrid1->View();
            const QAbstractItemModel* m = v->model();
            EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Razão Social");
            EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Código");
            achadas = m->rowCount();
            if (achadas > 0) texto = m->index(0, 0).data(Qt::DisplayRole).toString();
            // The name is not cut.
            if (achadas > 0) EXPECT_GE(v->columnWidth(0), v->fontMetrics().horizontalAdvance(texto));
            p.B_OK->Press();
        });
        f.SetActiveControl(f.DBEdit2);
        f.PressKey(Qt::Key_F3);
        EXPECT_EQ(todas, 4);
        EXPECT_EQ(achadas, c.linhas);
        if (c.linhas == 1) {
            EXPECT_TRUE(texto.toUpper().contains(QString::fromUtf8(c.texto).toUpper())) << texto.toStdString();
            EXPECT_EQ(f.lblTransportadora->text(), texto);
        }
    }
    // OK on no row left the last chosen carrier.
    EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 2);
}

// Pictures of the load-building tab and of the carrier's search with its rows, for the eye.
TEST_F(EscolhaRomaneio, TheTabAndTheCarrierSearchArePictured) {
    auto& f = abreAba();
    f.ComboRomaneio->ChooseKey(301);
    QApplication::processEvents();
    const QString pasta = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(f.grab().toImage().save(QDir(pasta).filePath("screenshot_load_building_tab.png")));
    ASSERT_TRUE(testes::clicaAba(f.tbsDadosTransporte));
    QApplication::processEvents();
    script.ExpectModal("F_PesquisaGlobal", [&](Form& d) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal&>(d);
        p.resize(640, 400);
        QApplication::processEvents();
        EXPECT_EQ(p.DBGrid1->View()->model()->rowCount(), 4);
        EXPECT_TRUE(p.grab().toImage().save(QDir(pasta).filePath("screenshot_carrier_search.png")));
        p.B_Cancela->Press();
    });
    f.b_transportadora->Press();
}
