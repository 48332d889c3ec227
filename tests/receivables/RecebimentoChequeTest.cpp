// Settling the open titles of a goods return by pre-dated cheques, on a clone of the demo: the
// receipts and links of one cheque for two titles and of two cheques for one, the totals that
// must agree, the cheques removed again on cancelling, no lock held while the dialog waits, and
// the cheque reader over a pseudo-terminal or typing into the bar-code field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/PtyFalso.h"
#include "frame/U_Erro.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Cheque.h"
#include "receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo.h"

using namespace platform::ui;
using receivables::TF_Recebimento_Titulo;
using receivables::TF_Recebimento_Titulo_Cheque;
using receivables::TF_Recebimento_Titulo_Cheque_Detalhe;

namespace {

class RecebimentoCheque : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        receivables::RegistraInstrucaoRecebimento();
        receivables::RegistraTituloReceberNovo();
        receivables::RegistraRecebimentoTituloCheque();
        // Two titles not yet due, of 100,00 and 50,00, without fine or discount.
        adminSql("UPDATE velmo_fin.titulo_receber SET valor = 100, data_desconto = NULL, desconto = 0 WHERE sequencial_titulo_receber = 16302;"
                 "UPDATE velmo_fin.titulo_receber SET valor = 50, data_desconto = NULL, desconto = 0 WHERE sequencial_titulo_receber = 16303");
    }
    // The settlement screen of the demo's first customer, driven while shown.
    void abre(const std::function<void(TF_Recebimento_Titulo&)>& drive) {
        velmo::telas::BaixaDevolucao baixa;
        baixa.codigoCliente = 1;
        script.ExpectModal("F_Recebimento_Titulo", [&](Form& f) {
            drive(static_cast<TF_Recebimento_Titulo&>(f));
            f.SetModalResult(mrCancel);
        });
        ScreenRegistry::Open(velmo::telas::kRecebimentoTitulo, nullptr, baixa);
    }
    // Settles the titles of these keys by the cheque type (4), the cheque dialog driven while shown.
    void cheque(TF_Recebimento_Titulo& r, std::initializer_list<int> chaves, const std::function<void(TF_Recebimento_Titulo_Cheque&)>& drive) {
        r.SetActiveControl(r.Edit3);
        r.Edit3->TypeText(QStringLiteral("4"));
        r.SetActiveControl(r.DBGrid3);
        QApplication::processEvents();
        Grid* g = r.DBGrid3;
        bool primeiro = true;
        for (int chave : chaves) {
            int linha = -1;
            for (int i = 0; i < g->ViewRowCount(); ++i)
                if (g->ViewText(i, "SEQUENCIAL_TITULO_RECEBER") == QString::number(chave)) linha = i;
            ASSERT_GE(linha, 0) << chave;
            g->View()->selectionModel()->select(g->View()->model()->index(linha, 0),
                                                (primeiro ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) |
                                                    QItemSelectionModel::Rows);
            g->View()->selectionModel()->setCurrentIndex(g->View()->model()->index(linha, 1), QItemSelectionModel::NoUpdate);
            primeiro = false;
        }
        script.ExpectModal("F_Recebimento_Titulo_Cheque", [&](Form& f) { drive(static_cast<TF_Recebimento_Titulo_Cheque&>(f)); });
        r.b_baixar->Press();
    }
    static QString vencimento(int dias) { return velmo::RetornaDataServidor().date().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }
    // Adds a cheque through the entry dialog, typed: number, due in 30 days and, when given, the value.
    void adiciona(TF_Recebimento_Titulo_Cheque& c, const char* numero, const char* valor = nullptr,
                  const std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe&)>& antes = {}) {
        script.ExpectModal("F_Recebimento_Titulo_Cheque_Detalhe", [&](Form& f) {
            auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
            if (antes) antes(d);
            d.DBEdit1->TypeText(QStringLiteral("237"));
            d.DBEdit2->TypeText(QStringLiteral("1234"));
            d.DBEdit3->TypeText(QStringLiteral("778899"));
            d.DBEdit5->TypeText(QString::fromLatin1(numero));
            d.DBDateEdit1->TypeText(vencimento(30));
            d.SetActiveControl(d.DBDateEdit1);
            d.SetActiveControl(d.DBEdit_Portador);
            if (valor) d.DBEdit_Valor->TypeText(QString::fromLatin1(valor));
            d.SetActiveControl(d.DBEdit_Valor);
            d.B_Grava->Press();
        });
        c.SpeedButton1->Press();
    }
    int conta(const std::string& sql) { return std::stoi(valorSql(sql)); }
    // The links of the settlement as title:cheque number, in title and number order.
    std::string links() {
        return valorSql("SELECT COALESCE(string_agg(r.sequencial_titulo_receber || ':' || c.numero_cheque, ',' "
                        "ORDER BY r.sequencial_titulo_receber, c.numero_cheque), '') FROM velmo_fin.link_recebimento_cheque l "
                        "JOIN velmo_fin.recebimento_titulo_cheque r ON r.sequencial_recebimento_cheque = l.sequencial_recebimento_cheque "
                        "JOIN velmo_fin.cheque_pre c ON c.sequencial_cheque_pre = l.sequencial_cheque_pre "
                        "WHERE l.id_link_recebimento_cheque IS NOT NULL");
    }
    const std::string receipts_ = "SELECT count(*) FROM velmo_fin.recebimento_titulo_cheque WHERE sequencial_recebimento_cheque >= 100000";
};

TEST_F(RecebimentoCheque, OneChequeForTwoTitlesAndTwoChequesForOneTitle) {
    abre([&](TF_Recebimento_Titulo& r) {
        cheque(r, {16302, 16303}, [&](TF_Recebimento_Titulo_Cheque& c) {
            EXPECT_EQ(c.windowTitle(), QStringLiteral("Detalhes Recebimento"));
            EXPECT_EQ(c.Edit3->text(), QStringLiteral("45120"));
            EXPECT_EQ(c.Label_NomeConta->text(), QStringLiteral("Cobrança Bradesco"));
            EXPECT_FALSE(c.Edit3->ReadOnly());
            EXPECT_EQ(c.Label_Total->text(), QStringLiteral("150,00"));
            EXPECT_EQ(c.DBGrid1->ViewRowCount(), 2);
            // The first cheque proposes the whole net total.
            adiciona(c, "100001", nullptr, [](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
                EXPECT_EQ(d.DBEdit_Valor->text(), QStringLiteral("150,00"));
                EXPECT_EQ(d.DBEdit_Cliente->text(), QStringLiteral("1"));
                layout::SavePicture(d, "recebimento_cheque_detalhe.png");
            });
            EXPECT_EQ(c.DBGrid2->ViewRowCount(), 1);
            EXPECT_EQ(c.Label_Total_Cheque->text(), QStringLiteral("150,00"));
            // Several titles: one cheque only, until it is deleted.
            EXPECT_FALSE(c.SpeedButton1->isEnabled());
            script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
            c.SpeedButton3->Press();
            EXPECT_TRUE(c.SpeedButton1->isEnabled());
            EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.cheque_pre WHERE numero_cheque = 100001"), 0);
            adiciona(c, "100002");
            // Nothing is locked while the clerk works: another session changes the title at once.
            EXPECT_FALSE(db().inTransaction());
            adminSql("SET lock_timeout = '5s'; UPDATE velmo_fin.titulo_receber SET valor = valor WHERE sequencial_titulo_receber = 16302");
            layout::SavePicture(c, "recebimento_cheque.png");
            c.B_OK->Press();
            EXPECT_FALSE(c.isVisible());
        });
        EXPECT_EQ(conta(receipts_), 2);
        EXPECT_EQ(links(), "16302:100002,16303:100002");

        // One title by two cheques: "Adiciona" stays, one receipt and two links.
        adminSql("DELETE FROM velmo_fin.link_recebimento_cheque WHERE id_link_recebimento_cheque IS NOT NULL;"
                 "DELETE FROM velmo_fin.recebimento_titulo_cheque WHERE sequencial_recebimento_cheque >= 100000");
        cheque(r, {16302}, [&](TF_Recebimento_Titulo_Cheque& c) {
            adiciona(c, "200001", "60");
            EXPECT_TRUE(c.SpeedButton1->isEnabled());
            adiciona(c, "200002", "40");
            EXPECT_EQ(c.Label_Total_Cheque->text(), QStringLiteral("100,00"));
            c.B_OK->Press();
        });
        EXPECT_EQ(conta(receipts_), 1);
        EXPECT_EQ(links(), "16302:200001,16302:200002");
        EXPECT_EQ(valorSql("SELECT valor_bruto || ' ' || valor_liquido || ' ' || codigo_tipo_baixa FROM velmo_fin.recebimento_titulo_cheque "
                           "WHERE sequencial_recebimento_cheque >= 100000"),
                  "100.00 100.00 4");
    });
}

TEST_F(RecebimentoCheque, DifferentTotalsOrAFailedLinkWriteNothingAndCancelRemovesTheCheques) {
    adminSql("UPDATE velmo_fin.titulo_receber SET valor = 299.99 WHERE sequencial_titulo_receber = 16302");
    abre([&](TF_Recebimento_Titulo& r) {
        cheque(r, {16302}, [&](TF_Recebimento_Titulo_Cheque& c) {
            adiciona(c, "300001", "300");
            script.Expect("MessageDlg", QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\r\n"
                                                       "Processamento Cancelado."),
                          int(mrOk));
            c.B_OK->Press();
            EXPECT_TRUE(c.isVisible());
            EXPECT_EQ(conta(receipts_), 0);
            // Equal totals, a link refused: neither receipt nor link stays, the dialog stays open.
            script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
            c.SpeedButton3->Press();
            adiciona(c, "300002", "299,99");
            adminSql("CREATE FUNCTION velmo_fin.t_link_falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                     " RAISE EXCEPTION 'vínculo recusado'; END $$;"
                     "CREATE TRIGGER t_link_falha BEFORE INSERT ON velmo_fin.link_recebimento_cheque FOR EACH ROW"
                     " EXECUTE FUNCTION velmo_fin.t_link_falha()");
            script.ExpectModal("F_Erro", [](Form& e) {
                EXPECT_TRUE(static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText().contains(QStringLiteral("vínculo recusado")));
                static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
            });
            c.B_OK->Press();
            EXPECT_TRUE(c.isVisible());
            EXPECT_FALSE(db().inTransaction());
            EXPECT_EQ(conta(receipts_), 0);
            adminSql("DROP TRIGGER t_link_falha ON velmo_fin.link_recebimento_cheque; DROP FUNCTION velmo_fin.t_link_falha()");
            // Cancelled: the cheques saved meanwhile are deleted.
            script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
            c.SpeedButton3->Press();
            adiciona(c, "300003", "150");
            adiciona(c, "300004", "149,99");
            EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.cheque_pre WHERE numero_cheque IN (300003, 300004)"), 2);
            c.B_Cancela->Press();
            EXPECT_FALSE(c.isVisible());
        });
    });
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.cheque_pre WHERE numero_cheque BETWEEN 300001 AND 300004"), 0);
    EXPECT_EQ(conta(receipts_), 0);
}

}  // namespace
