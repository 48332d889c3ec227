// Settling the open titles of a goods return by pre-dated cheques, on a clone of the demo: the
// receipts and links of one cheque for two titles and of two cheques for one, the totals that
// must agree, the cheques removed again on cancelling, no lock held while the dialog waits, and
// the cheque reader over a pseudo-terminal or typing into the bar-code field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include "fixtures/LayoutCheck.h"
#include "receivables/TelaLiquidacaoTeste.h"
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

class RecebimentoCheque : public receivablestest::TelaLiquidacao {
protected:
    void SetUp() override {
        TelaLiquidacao::SetUp();
        // Two titles not yet due, of 100,00 and 50,00, without fine or discount.
        adminSql("UPDATE velmo_fin.titulo_receber SET valor = 100, data_desconto = NULL, desconto = 0 WHERE sequencial_titulo_receber = 16302;"
                 "UPDATE velmo_fin.titulo_receber SET valor = 50, data_desconto = NULL, desconto = 0 WHERE sequencial_titulo_receber = 16303");
    }
    // Settles the titles of these keys by the cheque type (4), the cheque dialog driven while shown.
    void cheque(TF_Recebimento_Titulo& r, std::initializer_list<int> chaves, const std::function<void(TF_Recebimento_Titulo_Cheque&)>& drive) {
        tipo(r, "4");
        marca(r, chaves);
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
    // The reader of this station: the settings row, and the configuration that turns readers on.
    void leitor(const std::string& tipo, const std::string& porta, const std::string& velocidade = "9600", const std::string& parada = "1",
                const std::string& paridade = "Nenhum") {
        QString estacao;
        adminSql("UPDATE velmo.config_velmo SET utiliza_leitor_cheque = 1;"
                 "INSERT INTO velmo_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor,"
                 " bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (1, '" +
                 velmo::RetornaNomeEstacao(estacao).toUpper().toStdString() + "', '" + tipo + "', '" + porta + "', " + velocidade + ", 8, " +
                 parada + ", '" + paridade + "', 'Nenhum') ON CONFLICT (codigo_empresa, estacao) DO UPDATE SET tipo_leitor = EXCLUDED.tipo_leitor,"
                 " porta_leitor = EXCLUDED.porta_leitor, bits_segundos_leitor = EXCLUDED.bits_segundos_leitor,"
                 " bits_parada_leitor = EXCLUDED.bits_parada_leitor, paridade_leitor = EXCLUDED.paridade_leitor");
    }
    // Opens the entry dialog for a new cheque, drives it and leaves it without saving.
    void entrada(TF_Recebimento_Titulo_Cheque& c, const std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe&)>& drive) {
        script.ExpectModal("F_Recebimento_Titulo_Cheque_Detalhe", [&](Form& f) {
            auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
            drive(d);
            d.MainTable->Cancel();
            d.B_Sair->Press();
        });
        c.SpeedButton1->Press();
    }
    static QString campo(TF_Recebimento_Titulo_Cheque_Detalhe& d, const char* nome) { return d.MainTable->FieldByName(nome).AsString(); }
    static std::string cheque(TF_Recebimento_Titulo_Cheque_Detalhe& d) {
        return (QStringList{campo(d, "CODIGO_BANCO"), campo(d, "CODIGO_AGENCIA"), campo(d, "NUMERO_CHEQUE"), campo(d, "NUMERO_CONTA"),
                            campo(d, "CODIGO_BARRA")})
            .join(' ')
            .toStdString();
    }
};

TEST_F(RecebimentoCheque, OneChequeForTwoTitlesAndTwoChequesForOneTitle) {
    // Accounts of the open title's local company: the screen's own list stands on 0 here.
    adminSql("UPDATE velmo.config_velmo SET utiliza_empresa_local = 1");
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
        // Its receipts removed, the title is open again and listed once the clerk searches anew.
        adminSql("DELETE FROM velmo_fin.link_recebimento_cheque WHERE id_link_recebimento_cheque IS NOT NULL;"
                 "DELETE FROM velmo_fin.recebimento_titulo_cheque WHERE sequencial_recebimento_cheque >= 100000");
        r.b_executa->Press();
        cheque(r, {16302}, [&](TF_Recebimento_Titulo_Cheque& c) {
            adiciona(c, "200001", "70");
            EXPECT_TRUE(c.SpeedButton1->isEnabled());
            // Changed, then "&Novo": the next cheque is a new one of the title's customer.
            script.ExpectModal("F_Recebimento_Titulo_Cheque_Detalhe", [&](Form& f) {
                auto& d = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(f);
                EXPECT_TRUE(d.B_Novo->isEnabled());
                d.DBEdit_Valor->TypeText(QStringLiteral("60"));
                d.B_Novo->Press();
                EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Insert);
                EXPECT_EQ(d.DBEdit_Cliente->text(), QStringLiteral("1"));
                d.DBEdit1->TypeText(QStringLiteral("237"));
                d.DBEdit2->TypeText(QStringLiteral("1234"));
                d.DBEdit5->TypeText(QStringLiteral("200002"));
                d.DBEdit_Valor->TypeText(QStringLiteral("40"));
                d.SetActiveControl(d.DBEdit_Valor);
                d.B_Grava->Press();
            });
            c.SpeedButton2->Press();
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
            // A deletion refused: the dialog stays open with its cheques, none is left behind.
            adminSql("CREATE FUNCTION velmo_fin.t_cheque_fica() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                     " RAISE EXCEPTION 'cheque preso'; END $$;"
                     "CREATE TRIGGER t_cheque_fica BEFORE DELETE ON velmo_fin.cheque_pre FOR EACH ROW"
                     " EXECUTE FUNCTION velmo_fin.t_cheque_fica()");
            script.ExpectModal("F_Erro", [](Form& e) {
                EXPECT_TRUE(static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText().contains(QStringLiteral("cheque preso")));
                static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
            });
            c.B_Cancela->Press();
            EXPECT_TRUE(c.isVisible());
            EXPECT_EQ(c.DBGrid2->ViewRowCount(), 2);
            EXPECT_EQ(c.DBGrid1->ViewRowCount(), 1);
            adminSql("DROP TRIGGER t_cheque_fica ON velmo_fin.cheque_pre; DROP FUNCTION velmo_fin.t_cheque_fica()");
            c.B_Cancela->Press();
            EXPECT_FALSE(c.isVisible());
        });
    });
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.cheque_pre WHERE numero_cheque BETWEEN 300001 AND 300004"), 0);
    EXPECT_EQ(conta(receipts_), 0);
}

// Digits 1-3 bank, 4-7 agency, 12-17 cheque, 24-29 account; 8-11, 18-23 and 30 only in the bar code.
const char kLinha[] = "237" "1234" "5555" "123456" "999999" "778899" "0";

TEST_F(RecebimentoCheque, ASerialReaderFillsTheChequeFromItsPacketsWhileTheDialogIsActive) {
    testdb::PtyFalso pty;
    leitor("S", pty.Dispositivo().toStdString(), "115200", "2", "Ímpar");
    abre([&](TF_Recebimento_Titulo& r) {
        cheque(r, {16302}, [&](TF_Recebimento_Titulo_Cheque& c) {
            entrada(c, [&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
                ASSERT_TRUE(d.ComPort1->Connected());
                EXPECT_EQ(d.ComLed1->toolTip(), QStringLiteral("Leitor Ativado"));
                // The station's settings; an unknown rate keeps the dialog's own.
                EXPECT_EQ(d.ComPort1->BaudRate(), 2400);
                EXPECT_EQ(d.ComPort1->DataBits(), 8);
                EXPECT_EQ(d.ComPort1->StopBits(), platform::serial::StopBits::Two);
                EXPECT_EQ(d.ComPort1->Parity(), platform::serial::Parity::Odd);
                for (auto* e : {d.DBEdit1, d.DBEdit2, d.DBEdit3, d.DBEdit5}) EXPECT_TRUE(e->ReadOnly()) << e->objectName().toStdString();
                EXPECT_FALSE(d.b_banco->isEnabled());
                EXPECT_TRUE(d.DBEdit4->ReadOnly());
                EXPECT_TRUE(d.B_CodigoBarra->isEnabled());
                ASSERT_TRUE(testdb::EsperaEventos([&] { return QApplication::activeWindow() == &d; }));
                // The frame's start and end are cut; the separators inside go.
                pty.Escreve(QByteArray("\x02<2371234>5555123456:999999778899>0:\x03"));
                ASSERT_TRUE(testdb::EsperaEventos([&] { return !campo(d, "CODIGO_BARRA").isEmpty(); }));
                EXPECT_EQ(cheque(d), "237 1234 123456 778899 " + std::string(kLinha));
                EXPECT_EQ(d.Label_Banco->text(), QStringLiteral("Banco Bradesco S.A."));
                // Read while another window is active: ignored.
                int pacotes = 0;
                auto original = d.ComDataPacket1->OnPacket;
                d.ComDataPacket1->OnPacket = [&](QObject* s, const QString& t) {
                    original(s, t);
                    ++pacotes;
                };
                QWidget outra;
                outra.show();
                outra.activateWindow();
                ASSERT_TRUE(testdb::EsperaEventos([&] { return QApplication::activeWindow() == &outra; }));
                pty.Escreve(QByteArray("\x02<341000011112222223333334444440:\x03"));
                ASSERT_TRUE(testdb::EsperaEventos([&] { return pacotes == 1; }));
                EXPECT_EQ(campo(d, "CODIGO_BANCO"), QStringLiteral("237"));
                outra.hide();

                // The settings table, read again: each row gives these settings.
                struct Caso {
                    const char *velocidade, *parada, *paridade;
                    int baud;
                    platform::serial::StopBits stop;
                    platform::serial::Parity parity;
                } casos[] = {
                    {"9600", "1.5", "Par", 9600, platform::serial::StopBits::OneAndHalf, platform::serial::Parity::Even},
                    {"19200", "1", "Marca", 19200, platform::serial::StopBits::One, platform::serial::Parity::Mark},
                    {"115200", "2", "Espaço?", 19200, platform::serial::StopBits::Two, platform::serial::Parity::Space},
                    {"38400", "1", "Nenhum", 38400, platform::serial::StopBits::One, platform::serial::Parity::None},
                };
                for (const Caso& k : casos) {
                    leitor("S", pty.Dispositivo().toStdString(), k.velocidade, k.parada, k.paridade);
                    EXPECT_TRUE(d.ConfiguraLeitor()) << k.velocidade;
                    EXPECT_EQ(d.ComPort1->BaudRate(), k.baud) << k.velocidade;
                    EXPECT_EQ(d.ComPort1->StopBits(), k.stop) << k.parada;
                    EXPECT_EQ(d.ComPort1->Parity(), k.parity) << k.paridade;
                    EXPECT_TRUE(d.ComPort1->Connected()) << k.velocidade;
                }
            });
            // No such port: the message, and the line may be typed in the bar-code field.
            leitor("S", "/dev/velmo-sem-leitor");
            script.Expect("MessageDlg", QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\r\nVerifique as suas "
                                                       "configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                          int(mrOk));
            entrada(c, [&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
                EXPECT_FALSE(d.ComPort1->Connected());
                EXPECT_EQ(d.ComLed1->toolTip(), QStringLiteral("Leitor Desativado"));
                EXPECT_FALSE(d.DBEdit4->ReadOnly());
                EXPECT_FALSE(d.B_CodigoBarra->isEnabled());
            });
            c.B_Cancela->Press();
        });
    });
}

TEST_F(RecebimentoCheque, AReaderThatTypesSplitsTheLineAndTheFieldsRefuseWhatIsWrong) {
    leitor("L", "");
    abre([&](TF_Recebimento_Titulo& r) {
        cheque(r, {16302}, [&](TF_Recebimento_Titulo_Cheque& c) {
            entrada(c, [&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
                EXPECT_FALSE(d.ComPort1->Connected());
                EXPECT_FALSE(d.DBEdit4->ReadOnly());
                EXPECT_FALSE(d.B_CodigoBarra->isEnabled());
                EXPECT_TRUE(d.DBEdit1->ReadOnly());
                EXPECT_EQ(d.ActiveControl(), d.DBEdit4);
                // 29 characters on insert: refused, the focus stays.
                d.DBEdit4->TypeText(QString::fromLatin1(kLinha).left(29));
                script.Expect("MessageDlg", QStringLiteral("Quantidade de caracteres inválida para o código de barras !"), int(mrOk));
                d.SetActiveControl(d.DBDateEdit1);
                EXPECT_EQ(d.ActiveControl(), d.DBEdit4);
                // The line with its separators, split as a packet.
                d.DBEdit4->TypeText(QStringLiteral("2371234>5555123456:999999778899>0"));
                d.SetActiveControl(d.DBDateEdit1);
                EXPECT_EQ(cheque(d), "237 1234 123456 778899 " + std::string(kLinha));
                // Due dates before today.
                const QString ontem = vencimento(-1);
                for (DBDateEdit* e : {d.DBDateEdit1, d.DBDateEdit2}) {
                    d.SetActiveControl(e);
                    e->TypeText(ontem);
                    script.Expect("MessageDlg", QStringLiteral("Data de vencimento não pode ser menor que a data atual!"), int(mrOk));
                    d.SetActiveControl(d.DBEdit_Valor);
                    EXPECT_EQ(d.ActiveControl(), e) << e->objectName().toStdString();
                    e->TypeText(vencimento(10));
                }
                // The original due date carries into the due date.
                d.SetActiveControl(d.DBDateEdit1);
                d.DBDateEdit1->TypeText(vencimento(20));
                d.SetActiveControl(d.DBEdit_Valor);
                EXPECT_EQ(d.DBDateEdit2->text(), vencimento(20));
            });
            c.B_Cancela->Press();
        });
    });
}

}  // namespace
