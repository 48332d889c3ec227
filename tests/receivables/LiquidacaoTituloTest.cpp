// What a settlement leaves on the title, on a clone of the demo: each kind settled through the
// settlement screen takes the title out of the open lists and shows it settled with its amount
// and date, each kind of cancellation opens it again, a title another station settled first is
// refused, two stations settling one title at once settle it once, and receipts of part of the
// title leave it open on the rest.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <thread>

#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "receivables/TelaLiquidacaoTeste.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco.h"
#include "receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_Cheque.h"
#include "receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_Conversao.h"
#include "receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo.h"

using namespace platform::ui;
using receivables::TF_Recebimento_Titulo;

namespace {

constexpr int kTituloLiquidado = 16302;  // 2.400,00, due in twelve days, of the demo's first customer

// How a case settles the title and how it cancels the settlement.
enum class TipoLiquidacao { Vista, Banco, Cheque, Conversao };
enum class ComoCancela { Movimento, TituloDoBanco };

class LiquidacaoTitulo : public receivablestest::TelaLiquidacao {
protected:
    void SetUp() override {
        TelaLiquidacao::SetUp();
        // The settlement titles carry an account and a species, so the title list shows them.
        adminSql("UPDATE velmo_fin.titulo_receber SET codigo_empenho = 1101, sequencial_especie_titulo = 9601, data_desconto = NULL,"
                 " desconto = 0 WHERE sequencial_titulo_receber BETWEEN 16301 AND 16303;"
                 "UPDATE velmo.config_velmo SET utiliza_empresa_local = 1");
        executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) SELECT 17999, upper(session_user), 'CAIXA' "
                   "WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE upper(username) = upper(session_user));"
                   "UPDATE velmo_rh.funcionario SET cancelar_liquidacao = 1 WHERE upper(username) = upper(session_user)");
    }
    static bool pendente(TF_Recebimento_Titulo& r) {
        for (int i = 0; i < r.DBGrid3->ViewRowCount(); ++i)
            if (r.DBGrid3->ViewText(i, "SEQUENCIAL_TITULO_RECEBER") == QString::number(kTituloLiquidado)) return true;
        return false;
    }
    // The clerk types the type and clicks the title's row.
    static void escolhe(TF_Recebimento_Titulo& r, const char* codigo) {
        tipo(r, codigo);
        marca(r, {kTituloLiquidado});
        ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid3, *r.Q_Titulo_Aberto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), kTituloLiquidado));
    }
    // The error form with the database's refusal, closed.
    void esperaRecusa() {
        script.ExpectModal("F_Erro", [](Form& e) {
            EXPECT_TRUE(static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText().contains(QStringLiteral("O título LQ16302-1 já está liquidado!")))
                << static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText().toStdString();
            static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
        });
    }
    // Settles the title by the kind, through its dialog; refused: the dialog is left as the clerk
    // would after the error.
    void liquida(TF_Recebimento_Titulo& r, TipoLiquidacao tipo, bool recusada) {
        switch (tipo) {
        case TipoLiquidacao::Vista:
            escolhe(r, "1");
            script.ExpectModal("F_Recebimento_Titulo_Banco_Detalhe",
                               [](Form& f) { static_cast<receivables::TF_Recebimento_Titulo_Banco_Detalhe&>(f).B_Grava->Press(); });
            if (recusada) esperaRecusa();
            r.b_baixar->Press();
            break;
        case TipoLiquidacao::Banco:
            escolhe(r, "2");
            script.ExpectModal("F_Recebimento_Titulo_Banco", [&](Form& f) {
                auto& b = static_cast<receivables::TF_Recebimento_Titulo_Banco&>(f);
                if (recusada) esperaRecusa();
                b.B_OK->Press();
                if (recusada) b.B_Cancela->Press();
            });
            r.b_baixar->Press();
            break;
        case TipoLiquidacao::Cheque:
            escolhe(r, "4");
            script.ExpectModal("F_Recebimento_Titulo_Cheque", [&](Form& f) {
                auto& c = static_cast<receivables::TF_Recebimento_Titulo_Cheque&>(f);
                // One cheque for the whole amount, which the first cheque proposes.
                script.ExpectModal("F_Recebimento_Titulo_Cheque_Detalhe", [&](Form& g) {
                    auto& d = static_cast<receivables::TF_Recebimento_Titulo_Cheque_Detalhe&>(g);
                    d.DBEdit1->TypeText(QStringLiteral("237"));
                    d.DBEdit2->TypeText(QStringLiteral("1234"));
                    d.DBEdit3->TypeText(QStringLiteral("778899"));
                    d.DBEdit5->TypeText(QStringLiteral("300001"));
                    d.DBDateEdit1->TypeText(velmo::RetornaDataServidor().date().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
                    d.SetActiveControl(d.DBDateEdit1);
                    d.SetActiveControl(d.DBEdit_Valor);
                    EXPECT_EQ(d.DBEdit_Valor->text(), QStringLiteral("2.400,00"));
                    d.B_Grava->Press();
                });
                c.SpeedButton1->Press();
                if (recusada) esperaRecusa();
                c.B_OK->Press();
                if (recusada) c.B_Cancela->Press();
            });
            r.b_baixar->Press();
            break;
        case TipoLiquidacao::Conversao:
            escolhe(r, "6");
            script.ExpectModal("F_Recebimento_Titulo_Conversao", [&](Form& f) {
                auto& c = static_cast<receivables::TF_Recebimento_Titulo_Conversao&>(f);
                // One new title for the whole amount.
                script.ExpectModal("F_Recebimento_Titulo_Conversao_Detalhe", [&](Form& g) {
                    auto& d = static_cast<receivables::TF_Recebimento_Titulo_Conversao_Detalhe&>(g);
                    d.SetActiveControl(d.DBEdit_VencimentoOriginal);
                    d.DBEdit_VencimentoOriginal->TypeText(velmo::RetornaDataServidor().date().addDays(60).toString(QStringLiteral("dd/MM/yyyy")));
                    d.SetActiveControl(d.DBEdit_Valor);
                    EXPECT_EQ(d.DBEdit_Valor->text(), QStringLiteral("2.400,00"));
                    d.B_Grava->Press();
                });
                c.b_adiciona->Press();
                if (recusada) esperaRecusa();
                c.B_OK->Press();
                if (recusada) c.B_Cancela->Press();
            });
            r.b_baixar->Press();
            break;
        }
    }
    // The settled tab on the movement of the title's settlement, cancelled as the case says.
    void cancela(TF_Recebimento_Titulo& r, TipoLiquidacao tipo, ComoCancela como) {
        const std::string de = std::to_string(kTituloLiquidado);
        const char* campo = nullptr;
        std::string chave;
        switch (tipo) {
        case TipoLiquidacao::Vista:
            campo = "TITULO", chave = de;
            break;
        case TipoLiquidacao::Banco:
            campo = "MOVIMENTO_BANCARIO";
            chave = valorSql("SELECT sequencial_movimento_bancario FROM velmo_fin.recebimento_titulo WHERE sequencial_titulo_receber = " + de);
            break;
        case TipoLiquidacao::Cheque:
            campo = "CHEQUE_PRE";
            chave = valorSql("SELECT l.sequencial_cheque_pre FROM velmo_fin.link_recebimento_cheque l JOIN velmo_fin.recebimento_titulo_cheque c "
                             "ON c.sequencial_recebimento_cheque = l.sequencial_recebimento_cheque WHERE c.sequencial_titulo_receber = " + de);
            break;
        case TipoLiquidacao::Conversao:
            campo = "SEQUENCIAL_RECEBIMENTO_FATURA";
            chave = valorSql("SELECT sequencial_conversao FROM velmo_fin.item_conversao_receber WHERE sequencial_titulo_origem = " + de);
            break;
        }
        ASSERT_TRUE(testes::clicaAba(r.TabSheet2));
        r.SpeedButton1->Press();
        ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid1, *r.Q_Baixa, QString::fromLatin1(campo), std::stoll(chave))) << campo << " " << chave;
        if (como == ComoCancela::TituloDoBanco) {
            ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid2, *r.Q_Recebimento, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), kTituloLiquidado));
            r.SpeedButton2->Press();
        } else {
            script.Expect("MessageDlg", QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), int(mrYes));
            r.b_cancelar->Press();
        }
        ASSERT_TRUE(testes::clicaAba(r.TabSheet1));
    }
    // The title list searched with the states ticked: the title's row as "received | settled on",
    // empty when it is not listed.
    std::string naLista(bool abertos, bool liquidados) {
        auto* lista = Form::Create<receivables::TF_Titulo_Receber_Novo>(nullptr);
        std::string linha;
        pesquisa(*lista, abertos, liquidados);
        auto* g = lista->view_TituloReceber;
        for (int i = 0; i < g->ViewRowCount(); ++i)
            if (g->ViewText(i, "CHAVE") == QString::number(kTituloLiquidado))
                linha = (g->ViewText(i, "VALOR_RECEBIDO_GRID") + QStringLiteral(" | ") + g->ViewText(i, "DATA_BAIXA")).toStdString();
        lista->Free();
        return linha;
    }
    // The clerk opens the list, clicks the state boxes that do not show what is wanted (the wanted
    // ticks first, since the list keeps one box ticked) and presses "Pesquisar".
    static void pesquisa(receivables::TF_Titulo_Receber_Novo& lista, bool abertos, bool liquidados) {
        lista.Show();
        const std::pair<CheckBox*, bool> caixas[] = {{lista.cbAbertos, abertos}, {lista.cbLiquidados, liquidados}, {lista.cbVencidos, false}};
        for (bool marcar : {true, false})
            for (const auto& [caixa, quer] : caixas)
                if (quer == marcar && caixa->Checked() != quer) EXPECT_TRUE(caixa->Press()) << caixa->Caption().toStdString();
        for (const auto& [caixa, quer] : caixas) EXPECT_EQ(caixa->Checked(), quer) << caixa->Caption().toStdString();
        EXPECT_TRUE(lista.B_Pesquisa->Press());
    }
    std::string colunas() {
        return valorSql("SELECT valor_recebido || ' ' || COALESCE(to_char(data_baixa, 'DD/MM/YYYY'), '-') || ' ' || "
                        "COALESCE(CAST(codigo_tipo_baixa AS text), '-') || ' ' || COALESCE(usuario_baixa, '-') "
                        "FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + std::to_string(kTituloLiquidado));
    }
    static QString hoje() { return velmo::RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy")); }
    // Another station settles the title in cash, committed; and removes that settlement again.
    void outraEstacaoLiquida() {
        adminSql("INSERT INTO velmo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,"
                 " data_recebimento, usuario, valor_bruto, valor_liquido) VALUES (17801, 16302, 1,"
                 " CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'OUTRA_ESTACAO', 2400, 2400)");
    }
    void outraEstacaoCancela() { adminSql("DELETE FROM velmo_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 17801"); }
    int conta(const std::string& sql) { return std::stoi(valorSql(sql)); }
};

TEST_F(LiquidacaoTitulo, EachKindSettlesTheTitleOnceAndEachCancellationReopensIt) {
    const std::string usuario = valorSql("SELECT upper(session_user)");
    const std::string aberto = "0.00 - - -";
    const struct {
        const char* caso;
        TipoLiquidacao tipo;
        const char* codigo;
        ComoCancela como;
    } casos[] = {
        {"à vista", TipoLiquidacao::Vista, "1", ComoCancela::Movimento},
        {"banco, o movimento", TipoLiquidacao::Banco, "2", ComoCancela::Movimento},
        {"banco, o título do movimento", TipoLiquidacao::Banco, "2", ComoCancela::TituloDoBanco},
        {"cheque pré-datado", TipoLiquidacao::Cheque, "4", ComoCancela::Movimento},
        {"conversão", TipoLiquidacao::Conversao, "6", ComoCancela::Movimento},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int titulos = conta("SELECT count(*) FROM velmo_fin.titulo_receber");
        abre([&](TF_Recebimento_Titulo& r) {
            ASSERT_TRUE(pendente(r));
            // Settled by another station while listed here: this settlement is refused, nothing written.
            outraEstacaoLiquida();
            liquida(r, c.tipo, true);
            EXPECT_EQ(conta("SELECT (SELECT count(*) FROM velmo_fin.recebimento_titulo WHERE sequencial_titulo_receber = 16302)"
                            " + (SELECT count(*) FROM velmo_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = 16302)"
                            " + (SELECT count(*) FROM velmo_fin.recebimento_fatura WHERE sequencial_titulo_receber = 16302)"
                            " + (SELECT count(*) FROM velmo_fin.item_conversao_receber WHERE sequencial_titulo_origem = 16302)"
                            " + (SELECT count(*) FROM velmo_fin.cheque_pre WHERE numero_cheque = 300001)"),
                      1);
            EXPECT_EQ(colunas(), "2400.00 " + hoje().toStdString() + " 1 OUTRA_ESTACAO");
            outraEstacaoCancela();
            EXPECT_EQ(colunas(), aberto);

            // Settled here: gone from the pending titles, settled with the net amount, today, by the
            // type and the clerk.
            r.b_executa->Press();
            liquida(r, c.tipo, false);
            EXPECT_FALSE(pendente(r));
            const std::string liquidado = "2400.00 " + hoje().toStdString() + " " + c.codigo + " " + usuario;
            EXPECT_EQ(colunas(), liquidado);
            // A screen saving back the row it read before the settlement changes the rest only.
            executaSql("UPDATE velmo_fin.titulo_receber SET valor_recebido = 0, data_baixa = NULL, codigo_tipo_baixa = NULL,"
                       " usuario_baixa = NULL, observacao = 'gravado de novo' WHERE sequencial_titulo_receber = 16302");
            EXPECT_EQ(colunas(), liquidado);
        });
        EXPECT_EQ(naLista(true, false), "");
        EXPECT_EQ(naLista(false, true), "2.400,00 | " + hoje().toStdString());
        // The conversion's new title stands for the debt now.
        EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.titulo_receber"), titulos + (c.tipo == TipoLiquidacao::Conversao ? 1 : 0));

        abre([&](TF_Recebimento_Titulo& r) {
            EXPECT_FALSE(pendente(r));
            cancela(r, c.tipo, c.como);
            EXPECT_TRUE(pendente(r));
        });
        EXPECT_EQ(colunas(), aberto);
        EXPECT_EQ(naLista(true, false), "0,00 | ");
        EXPECT_EQ(naLista(false, true), "");
        // Cancelling the conversion takes its new title away with it.
        EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.titulo_receber"), titulos);
    }
}

TEST_F(LiquidacaoTitulo, TwoStationsSettlingOneTitleAtOnceSettleItOnce) {
    // The other station holds its settlement of the title open for a while, then commits it.
    PGconn* outra = PQconnectdb(sessaoClone.c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK) << PQerrorMessage(outra);
    std::atomic<bool> gravou{false};
    std::string falha;
    std::thread estacao([&] {
        auto executa = [&](const char* sql) {
            PGresult* res = PQexec(outra, sql);
            if (PQresultStatus(res) != PGRES_COMMAND_OK && PQresultStatus(res) != PGRES_TUPLES_OK) falha = PQerrorMessage(outra);
            PQclear(res);
        };
        executa("BEGIN");
        executa("INSERT INTO velmo_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data_recebimento, valor_bruto,"
                " valor_liquido) VALUES (16302, 1, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 2400, 2400)");
        gravou = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        executa("COMMIT");
    });
    abre([&](TF_Recebimento_Titulo& r) {
        ASSERT_TRUE(pendente(r));
        while (!gravou) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // This station's settlement waits for the other's and is then refused.
        liquida(r, TipoLiquidacao::Vista, true);
    });
    estacao.join();
    PQfinish(outra);
    EXPECT_EQ(falha, "");
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.recebimento_fatura WHERE sequencial_titulo_receber = 16302"), 1);
    EXPECT_EQ(valorSql("SELECT valor_recebido FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 16302"), "2400.00");
}

TEST_F(LiquidacaoTitulo, CancellingOneOfTwoChequesTakesTheSettlementAndASettledNewTitleKeepsItsConversion) {
    // 16302 paid by two cheques (one receipt, two links); 16301 converted into 17851, which was
    // then settled in cash.
    adminSql("INSERT INTO velmo_fin.cheque_pre (sequencial_cheque_pre, codigo_cliente, numero_cheque, vencimento, valor, data,"
             " codigo_empresa_local) SELECT c, 1, c, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '30 days', v,"
             " CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 1 FROM (VALUES (17841, 1400.00), (17842, 1000.00)) x(c, v);"
             "INSERT INTO velmo_fin.recebimento_titulo_cheque (sequencial_recebimento_cheque, sequencial_titulo_receber, codigo_tipo_baixa,"
             " data_recebimento, valor_bruto, valor_liquido) VALUES (17843, 16302, 4, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),"
             " 2400, 2400);"
             "INSERT INTO velmo_fin.link_recebimento_cheque (id_link_recebimento_cheque, sequencial_cheque_pre, sequencial_recebimento_cheque)"
             " VALUES (17844, 17841, 17843), (17845, 17842, 17843);"
             "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_cliente,"
             " data_emissao, data_vencimento, valor, origem, codigo_empenho, sequencial_especie_titulo, codigo_especie)"
             " SELECT 17851, 'CNV-17851', 1, 1, 1, date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()) + interval '60 days',"
             " valor, 'D', 1101, 9601, 'NPR' FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 16301;"
             "INSERT INTO velmo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)"
             " VALUES (17850, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 1);"
             "INSERT INTO velmo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,"
             " data_recebimento, valor_bruto, valor_liquido) SELECT 17852, 16301, 6, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),"
             " valor, valor FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 16301;"
             "INSERT INTO velmo_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino)"
             " VALUES (17850, 16301, NULL), (17850, NULL, 17851);"
             "INSERT INTO velmo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,"
             " data_recebimento, valor_bruto, valor_liquido) SELECT 17853, 17851, 1, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),"
             " valor, valor FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 17851");
    const std::string estado = "SELECT string_agg(sequencial_titulo_receber || ':' || COALESCE(CAST(codigo_tipo_baixa AS text), 'aberto'), ','"
                               " ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber"
                               " WHERE sequencial_titulo_receber IN (16301, 16302, 17851)";
    EXPECT_EQ(valorSql(estado), "16301:6,16302:4,17851:1");
    abre([&](TF_Recebimento_Titulo& r) {
        EXPECT_FALSE(pendente(r));
        ASSERT_TRUE(testes::clicaAba(r.TabSheet2));
        r.SpeedButton1->Press();
        // The new title is settled: the conversion stays as it is.
        ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid1, *r.Q_Baixa, QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"), 17850));
        script.Expect("MessageDlg", QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), int(mrYes));
        script.ExpectModal("F_Erro", [](Form& e) {
            EXPECT_TRUE(static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText().contains(
                QStringLiteral("O título CNV-17851 gerado pela conversão já foi liquidado! Cancele antes a sua baixa.")));
            static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
        });
        r.b_cancelar->Press();
        EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.item_conversao_receber WHERE sequencial_conversao = 17850"), 2);
        // One of the two cheques: the title's receipt, both links and the other cheque go with it.
        r.SpeedButton1->Press();
        ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid1, *r.Q_Baixa, QStringLiteral("CHEQUE_PRE"), 17841));
        script.Expect("MessageDlg", QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), int(mrYes));
        r.b_cancelar->Press();
        ASSERT_TRUE(testes::clicaAba(r.TabSheet1));
        EXPECT_TRUE(pendente(r));
    });
    EXPECT_EQ(valorSql(estado), "16301:6,16302:aberto,17851:1");
    EXPECT_EQ(conta("SELECT (SELECT count(*) FROM velmo_fin.cheque_pre WHERE sequencial_cheque_pre IN (17841, 17842))"
                    " + (SELECT count(*) FROM velmo_fin.link_recebimento_cheque WHERE sequencial_recebimento_cheque = 17843)"
                    " + (SELECT count(*) FROM velmo_fin.recebimento_titulo_cheque WHERE sequencial_recebimento_cheque = 17843)"),
              0);
}

// Part of the title at a time: each receipt for less than what is open leaves the title open on
// the rest, listed among the open titles with what it received; the receipt of the rest settles
// it; cancelling that last receipt opens it again on the same rest.
TEST_F(LiquidacaoTitulo, PartReceiptsLeaveTheTitleOpenOnTheRestAndTheLastSettlesIt) {
    const std::string usuario = valorSql("SELECT upper(session_user)");
    // The pending row as "value | open".
    auto naTela = [](TF_Recebimento_Titulo& r) {
        for (int i = 0; i < r.DBGrid3->ViewRowCount(); ++i)
            if (r.DBGrid3->ViewText(i, "SEQUENCIAL_TITULO_RECEBER") == QString::number(kTituloLiquidado))
                return (r.DBGrid3->ViewText(i, "VALOR") + QStringLiteral(" | ") + r.DBGrid3->ViewText(i, "VALOR_ABERTO")).toStdString();
        return std::string();
    };
    const struct {
        const char* bruto;  // typed by the clerk; empty: the open value the line proposes
        const char* proposto;
        const char* depois;  // the pending row afterwards, empty when it left the list
        const char* colunas;
        const char* lista;  // the title list, open titles
    } passos[] = {
        {"1000", "2.400,00", "2.400,00 | 1.400,00", "1000.00 - - -", "1.000,00 | "},
        {"900,00", "1.400,00", "2.400,00 | 500,00", "1900.00 - - -", "1.900,00 | "},
        {"", "500,00", "", nullptr, ""},
    };
    abre([&](TF_Recebimento_Titulo& r) {
        for (const auto& p : passos) {
            SCOPED_TRACE(p.proposto);
            escolhe(r, "1");
            script.ExpectModal("F_Recebimento_Titulo_Banco_Detalhe", [&](Form& f) {
                auto& d = static_cast<receivables::TF_Recebimento_Titulo_Banco_Detalhe&>(f);
                EXPECT_EQ(d.DBText_Aberto->Caption(), QString::fromUtf8(p.proposto));
                EXPECT_EQ(d.DBEdit_Bruto->text(), QString::fromUtf8(p.proposto));
                if (*p.bruto) {
                    d.SetActiveControl(d.DBEdit_Bruto);
                    d.DBEdit_Bruto->TypeText(QString::fromUtf8(p.bruto));
                    d.SetActiveControl(d.DBMemo_Observacao);
                }
                d.B_Grava->Press();
            });
            r.b_baixar->Press();
            EXPECT_EQ(naTela(r), p.depois);
            const std::string liquidado = "2400.00 " + hoje().toStdString() + " 1 " + usuario;
            EXPECT_EQ(colunas(), p.colunas ? std::string(p.colunas) : liquidado);
        }
    });
    EXPECT_EQ(naLista(true, false), "");
    EXPECT_EQ(naLista(false, true), "2.400,00 | " + hoje().toStdString());

    // The last receipt cancelled from the settled tab.
    const std::string ultimo = valorSql("SELECT max(sequencial_recebimento_fatura) FROM velmo_fin.recebimento_fatura"
                                        " WHERE sequencial_titulo_receber = " + std::to_string(kTituloLiquidado));
    abre([&](TF_Recebimento_Titulo& r) {
        EXPECT_EQ(naTela(r), "");
        ASSERT_TRUE(testes::clicaAba(r.TabSheet2));
        r.SpeedButton1->Press();
        ASSERT_TRUE(testes::clicaLinhaCom(r.DBGrid1, *r.Q_Baixa, QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"), std::stoll(ultimo)));
        script.Expect("MessageDlg", QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), int(mrYes));
        r.b_cancelar->Press();
        ASSERT_TRUE(testes::clicaAba(r.TabSheet1));
        EXPECT_EQ(naTela(r), "2.400,00 | 500,00");
    });
    EXPECT_EQ(colunas(), "1900.00 - - -");
    EXPECT_EQ(naLista(true, false), "1.900,00 | ");
    EXPECT_EQ(naLista(false, true), "");
    EXPECT_EQ(conta("SELECT count(*) FROM velmo_fin.recebimento_fatura WHERE sequencial_titulo_receber = 16302"), 2);
}

// A part receipt with a discount settles its gross: 1.000,00 with 50,00 off brings in 950,00 and
// leaves 1.400,00 open (not 1.450,00), which the next line proposes and which settles the title.
TEST_F(LiquidacaoTitulo, APartReceiptWithADiscountLeavesOpenWhatItDidNotSettle) {
    auto naTela = [](TF_Recebimento_Titulo& r) {
        for (int i = 0; i < r.DBGrid3->ViewRowCount(); ++i)
            if (r.DBGrid3->ViewText(i, "SEQUENCIAL_TITULO_RECEBER") == QString::number(kTituloLiquidado))
                return (r.DBGrid3->ViewText(i, "VALOR_ABERTO") + QStringLiteral(" | ") + r.DBGrid3->ViewText(i, "VALOR_ATUALIZADO"))
                    .toStdString();
        return std::string();
    };
    // The title list's open row as "received | updated", and the open value its detail shows.
    auto naLista = [&]() {
        auto* lista = Form::Create<receivables::TF_Titulo_Receber_Novo>(nullptr);
        pesquisa(*lista, true, false);
        std::string linha;
        auto* g = lista->view_TituloReceber;
        for (int i = 0; i < g->ViewRowCount(); ++i)
            if (g->ViewText(i, "CHAVE") == QString::number(kTituloLiquidado))
                linha = (g->ViewText(i, "VALOR_RECEBIDO_GRID") + " | " + g->ViewText(i, "VALOR_ATUALIZADO")).toStdString();
        if (!linha.empty() && testes::clicaLinhaMostrando(g, QStringLiteral("CHAVE"), kTituloLiquidado))
            linha += " | " + lista->Q_Titulo_Receber->FieldByName(QStringLiteral("VALOR_ABERTO")).AsDecimal().toString().toStdString();
        lista->Free();
        return linha;
    };
    const std::string conta = valorSql("SELECT conta FROM velmo_fis.conta_contabil WHERE codigo_conta_contabil = 17002");
    const struct {
        const char* bruto;     // typed by the clerk; empty: the open value the line proposes
        const char* desconto;  // typed with its account; empty: none
        const char* proposto;
        const char* liquido;  // the net the line shows before it is saved
        const char* depois;   // the pending row afterwards, empty when it left the list
        const char* colunas;  // received, settled part, settled on
    } passos[] = {
        {"1000", "50", "2.400,00", "950,00", "1.400,00 | 1.400,00", "950.00 1000.00 -"},
        {"", "", "1.400,00", "1.400,00", "", "2350.00 2400.00 liquidado"},
    };
    abre([&](TF_Recebimento_Titulo& r) {
        for (const auto& p : passos) {
            SCOPED_TRACE(p.proposto);
            escolhe(r, "1");
            script.ExpectModal("F_Recebimento_Titulo_Banco_Detalhe", [&](Form& f) {
                auto& d = static_cast<receivables::TF_Recebimento_Titulo_Banco_Detalhe&>(f);
                EXPECT_EQ(d.DBText_Aberto->Caption(), QString::fromUtf8(p.proposto));
                EXPECT_EQ(d.DBEdit_Bruto->text(), QString::fromUtf8(p.proposto));
                auto digita = [&d](QWidget* campo, const char* texto) {
                    d.SetActiveControl(campo);
                    static_cast<DBEdit*>(campo)->TypeText(QString::fromUtf8(texto));
                    d.SetActiveControl(d.DBMemo_Observacao);
                };
                if (*p.bruto) digita(d.DBEdit_Bruto, p.bruto);
                if (*p.desconto) {
                    digita(d.DBEdit_Desconto1, p.desconto);
                    digita(d.DBEdit13, conta.c_str());
                }
                EXPECT_EQ(d.DBEdit_Liquido->text(), QString::fromUtf8(p.liquido));
                d.B_Grava->Press();
            });
            r.b_baixar->Press();
            EXPECT_EQ(naTela(r), p.depois);
            EXPECT_EQ(valorSql("SELECT valor_recebido || ' ' || valor_baixado || ' ' || CASE WHEN data_baixa IS NULL THEN '-' "
                               "ELSE 'liquidado' END FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " +
                               std::to_string(kTituloLiquidado)),
                      p.colunas);
            if (*p.desconto) {
                EXPECT_EQ(naLista(), "950,00 | 1.400,00 | 1400.00");
            }
        }
    });
    EXPECT_EQ(naLista(), "");
}

}  // namespace

// Opened on its own, as the host's screen list opens it: the company lists have the companies,
// "Executa" says what it lacks, and customer 1's titles list and settle as from a goods return.
TEST_F(LiquidacaoTitulo, OpenedOnItsOwnTheScreenListsACustomersTitlesAndSettlesThem) {
    script.ExpectModal("F_Recebimento_Titulo", [&](Form& f) {
        auto& r = static_cast<TF_Recebimento_Titulo&>(f);
        EXPECT_GT(r.Q_Local->RecordCount(), 1);
        EXPECT_GT(r.Q_Empresa->RecordCount(), 1);
        EXPECT_EQ(r.ComboBox1->Text(), QStringLiteral("Cliente"));
        EXPECT_FALSE(r.DataBase->Date().isNull());
        script.Expect("ShowMessage", "Por favor Informe um cliente!", int(mrOk));
        r.b_executa->Press();
        EXPECT_FALSE(r.Q_Titulo_Aberto->Active());
        r.SetActiveControl(r.Edit2);
        r.Edit2->TypeText(QStringLiteral("987654"));
        script.Expect("ShowMessage", "Cliente não cadastrado!", int(mrOk));
        r.b_executa->Press();
        EXPECT_FALSE(r.Q_Titulo_Aberto->Active());
        // Another customer's name shows in the same place: nothing around it moves.
        r.Edit2->TypeText(QStringLiteral("2"));
        r.b_executa->Press();
        const QString outro = r.Label2->Caption();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect lista = r.DBLookupComboBox1->geometry(), executa = r.b_executa->geometry();
        r.Edit2->TypeText(QStringLiteral("1"));
        r.b_executa->Press();
        EXPECT_FALSE(r.Label2->Caption().isEmpty());
        EXPECT_NE(r.Label2->Caption().size(), outro.size());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(r.DBLookupComboBox1->geometry(), lista);
        EXPECT_EQ(r.b_executa->geometry(), executa);
        ASSERT_TRUE(pendente(r));
        liquida(r, TipoLiquidacao::Vista, false);
        EXPECT_FALSE(pendente(r));
        // The settled titles open on this month up to today: "Executa" shows the one just settled.
        ASSERT_TRUE(testes::clicaAba(r.TabSheet2));
        const QDate hoje = hojeNoServidor();
        EXPECT_EQ(r.DataInicial->Date(), QDate(hoje.year(), hoje.month(), 1));
        EXPECT_EQ(r.DataFinal->Date(), hoje);
        r.SpeedButton1->Press();
        bool liquidado = false;
        for (int i = 0; i < r.DBGrid1->ViewRowCount() && !liquidado; ++i) {
            r.DBGrid1->FocusViewRow(i);
            for (int j = 0; j < r.DBGrid2->ViewRowCount(); ++j)
                liquidado = liquidado || r.DBGrid2->ViewText(j, "NUMERO_TITULO") == QStringLiteral("LQ16302-1");
        }
        EXPECT_TRUE(liquidado) << r.DBGrid1->ViewRowCount();
        f.SetModalResult(mrCancel);
    });
    ASSERT_TRUE(velmo::AbreTelaModal(QString::fromLatin1(velmo::telas::kRecebimentoTitulo)));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valorSql("SELECT COALESCE(CAST(valor_recebido AS text), '') FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " +
                       std::to_string(kTituloLiquidado)),
              "2400.00");
}

