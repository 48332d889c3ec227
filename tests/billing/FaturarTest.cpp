// The billing run through the billing screen on the demo data. Billing commits, so every test
// works on a database of its own, cloned from the demo data and dropped afterwards.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <tuple>

#include "billing/FakeServidorDocumentos.h"
#include "billing/U_Faturamento.h"
#include "billing/U_FaturamentoAntecipadoContainer.h"
#include "billing/U_Faturamento_Consulta_Pedidos.h"
#include "billing/U_Faturamento_Servicos.h"
#include "billing/U_Gera_Nota_Saida.h"
#include "FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "fixtures/TesteBanco.h"
#include "fixtures/Parametros.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Telas.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

class Faturar : public billingtest::BibliotecaClonada {
protected:
    void sql(const std::string& text) { executaSql(text); }
    QString scalar(const QString& text) { return db().scalar(text).toString(); }

    // Opens the screen on every state (on another company when one is given) and ticks the given loads.
    TF_Faturamento& abre(const std::vector<int>& marcados, long long empresa = 0) {
        velmo::executa_faturamento(0);
        EXPECT_TRUE(F_Faturamento.Assigned());
        auto& f = *F_Faturamento;
        if (empresa) EXPECT_TRUE(f.EscolheEmpresa(empresa));
        for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
        auto& q = *f.Q_Romaneio;
        for (int r : marcados) {
            EXPECT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", r)) << r;
            q.Edit();
            q.FieldByName("SELECAO_EDOC").SetAsInteger(1);
            q.Post();
        }
        return f;
    }
    QString estado(TF_Faturamento& f, int romaneio) {
        if (!f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) return {};
        return f.Q_Romaneio->FieldByName("TIPO_ROMANEIO").AsString();
    }
    // What billing writes for load 1 (notes, titles, billed orders).
    QString escritaRomaneio1() {
        return scalar("SELECT (SELECT COUNT(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 1) || '/' || "
                      "(SELECT COUNT(*) FROM velmo_fin.relacionamento_titulo_receber rt JOIN velmo_mat.nota_saida n "
                      "ON n.sequencial_nota_saida = rt.sequencial_nota_saida WHERE n.sequencial_romaneio = 1) || '/' || "
                      "(SELECT COUNT(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'F')");
    }

};

// The library works on the login role's session, never on the superuser's, even on the clone
// whose set-up the superuser makes.
TEST_F(Faturar, TheLibrarysSessionIsNotASuperuser) {
    EXPECT_EQ(scalar("SELECT rolsuper FROM pg_roles WHERE rolname = current_user"), "f");
    EXPECT_EQ(scalar("SELECT rolsuper FROM pg_roles WHERE rolname = session_user"), "f");
}

TEST_F(Faturar, BillsAReadyLoadEndToEnd) {
    sql(parametros::vendas("pesquisa_automatica_romaneio", 1, demo::Empresa));
    auto& f = abre({demo::RomaneioApto});
    ASSERT_EQ(estado(f, demo::RomaneioApto), "A");
    script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
    script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
    f.Timer1->SetEnabled(true);
    f.b_faturar->Press();
    EXPECT_EQ(script.shown.at(0).icon, "information");

    // One note per order with its items' total, one title of the note's total, renumbered.
    EXPECT_EQ(escritaRomaneio1(), "3/3/3");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_mat.nota_saida n WHERE n.sequencial_romaneio = 1 AND n.valor_total <> "
                     "(SELECT SUM(round(ip.quantidade_peso * ip.valor_unitario, 2)) FROM velmo_ven.item_pedido ip "
                     "WHERE ip.sequencial_pedido = n.sequencial_pedido)"),
              "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_mat.nota_saida n JOIN velmo_fin.relacionamento_titulo_receber rt "
                     "ON rt.sequencial_nota_saida = n.sequencial_nota_saida JOIN velmo_fin.titulo_receber t "
                     "ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber WHERE n.sequencial_romaneio = 1 AND t.valor = n.valor_total"),
              "3");
    // Billed on the screen's billing date (branch FRIG passes it).
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 1 AND data_emissao = "
                     "CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))"),
              "3");
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(estado(f, demo::RomaneioApto), "F");
    EXPECT_TRUE(f.Timer1->Enabled());   // the company searches automatically
    EXPECT_FALSE(f.LblMensagem->isVisible());
}

// Each check of the run, one case a test so that the cases spread over the processes; each
// starts from the demo as it was.
struct CasoChecagem {
    const char* nome;
    std::vector<std::string> prepara;
    std::vector<int> marcados;
    QString mensagem;   // the refusal; empty: the checks pass up to the confirmation
};

void PrintTo(const CasoChecagem& c, std::ostream* os) { *os << c.nome; }

std::vector<CasoChecagem> casosChecagem() {
    const QString aspas = "\"";
    return {
        {"nenhum marcado", {}, {}, "Não foi selecionado um romaneio para gerar as notas fiscais."},
        {"dois marcados", {}, {1, 13}, "É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."},
        {"sem horário de saída", {parametros::vendas("hora_saida_faturamento", 1), "UPDATE velmo_ven.romaneio SET horario_saida = ' 0 '"},
         {1}, "O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar" + aspas + "."},
        {"sem horário da remessa",
         {parametros::vendas("hora_saida_faturamento", 1), "UPDATE velmo_ven.romaneio SET horario_saida = '08:00', exportacao = 1"},
         {1}, "O horário de saída " + aspas + "Simples Remessa" + aspas + " deve ser preenchido manualmente no Romaneio antes de faturar" + aspas + "."},
        {"horários preenchidos",
         {parametros::vendas("hora_saida_faturamento", 1),
          "UPDATE velmo_ven.romaneio SET horario_saida = '08:00', exportacao = 1, horario_saida_remessa = '09:00'"},
         {1}, ""},
        {"pendente", {}, {4}, "Para faturar o Romaneio deve estar com a situação " + aspas + "Apto a Faturar" + aspas + "."},
        {"data não aberta", {parametros::vendas("ativar_controle_dt_faturamento", 1)}, {1},
         "Operação não permitida! A Data de Faturamento escolhida não foi aberta!"},
        {"data fechada",
         {parametros::vendas("ativar_controle_dt_faturamento", 1),
          "INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento, situacao) "
          "VALUES (1, 1, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'F')"},
         {1}, "Operação não permitida! A Data de Faturamento escolhida está Fechada!"},
        {"data aberta",
         {parametros::vendas("ativar_controle_dt_faturamento", 1),
          "INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento, situacao) "
          "VALUES (1, 1, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 'A')"},
         {1}, ""},
        {"exportado a mais",
         {"INSERT INTO velmo_ven.item_pedido_exportacao SELECT 1, 101, sequencial_produto, quantidade_peso + 1 FROM velmo_ven.item_pedido "
          "WHERE sequencial_item_pedido = 1011"},
         {1}, "ATENÇÃO! O produto: "},
        {"exportado sem item",
         {"INSERT INTO velmo_ven.item_pedido_exportacao SELECT 1, 101, p.sequencial_produto, 1 FROM velmo_ven.produto p "
          "WHERE NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = 101 AND i.sequencial_produto = p.sequencial_produto) "
          "ORDER BY 3 LIMIT 1"},
         {1}, ", não encontrato para o Faturamento!"},
        {"exportado igual",
         {"INSERT INTO velmo_ven.item_pedido_exportacao SELECT 1, 101, sequencial_produto, quantidade_peso FROM velmo_ven.item_pedido "
          "WHERE sequencial_item_pedido = 1011"},
         {1}, ""},
        {"frete sem valor",
         {parametros::vendas("fechamento_frete_faturamento", 1), "UPDATE velmo_ven.romaneio SET valor_frete = NULL"},
         {1}, "ATENÇÃO! Valor do Frete não informado no Romaneio."},
        {"frete não fechado", {parametros::vendas("fechamento_frete_faturamento", 1)}, {1},
         "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o faturamento do Romaneio: 1"},
        {"frete fechado",
         {parametros::vendas("fechamento_frete_faturamento", 1), "UPDATE velmo_ven.romaneio SET data_fechamento_frete = velmo.sysdate()"},
         {1}, ""},
        {"sem distribuição", {"UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 1"}, {1},
         "É necessário fazer a distribuição! "},
        {"pesagem obrigatória",
         {parametros::vendas("desabilitar_pesagem_balancao", 0), "UPDATE velmo_ven.pedido SET sequencial_categoria_pedido = 3 WHERE sequencial_pedido = 101"},
         {1}, "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para continuar com o faturamento!"},
        {"pesagem sem peso bruto",
         {parametros::vendas("desabilitar_pesagem_balancao", 0),
          "INSERT INTO velmo_pec.pesagem (id_pesagem, codigo_empresa, data_criacao, peso_liquido) VALUES (77, 1, '2030-03-04 10:00', 1000)",
          "UPDATE velmo_ven.romaneio SET id_pesagem = 77 WHERE sequencial_romaneio = 1"},
         {1}, "ATENÇÃO! A Pesagem número 77 do dia 04/03/2030 não possui " + aspas + "Peso Bruto" + aspas + " informado!"},
        {"só pendentes", {"UPDATE velmo_ven.pedido SET situacao = 'E' WHERE sequencial_romaneio = 1"}, {1},
         "Todos os pedidos deste romaneio estão com a situação Pendente. \nPara faturar é necessário que haja pelo menos um pedido Aprovado."},
        {"boletos", {parametros::vendas("incluir_linha_digitavel_danfe", 1)}, {1},
         "A geração dos boletos e da linha digitável dos títulos do Romaneio 1 não está disponível nesta versão."},
        {"boletos pelo banco",
         {parametros::vendas("incluir_linha_digitavel_danfe", 1),
          "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, tipo_remessa) VALUES (900, '1234', '5', 'PM')",
          "INSERT INTO velmo_fin.conta_corrente_especie SELECT 900, e.id_especie_cobranca FROM velmo_fin.especie_cobranca e"},
         {1}, ""},
    };
}

class FaturarChecagem : public Faturar, public ::testing::WithParamInterface<CasoChecagem> {};

TEST_P(FaturarChecagem, RefusesWithItsMessageAndWritesNothing) {
    const CasoChecagem& c = GetParam();
    SCOPED_TRACE(c.nome);
    sql("BEGIN");
    for (auto& s : c.prepara) sql(s);
    sql("COMMIT");
    auto& f = abre(c.marcados);
    const bool pendentes = std::string(c.nome) == "só pendentes";
    if (c.mensagem.isEmpty()) script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrNo));
    else script.Expect("MessageDlg", c.mensagem, int(mrOk));
    f.Timer1->SetEnabled(true);
    f.b_faturar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(escritaRomaneio1(), QStringLiteral("0/0/0"));
    // A refusal leaves the timer off; an ending that is no refusal follows the parameter (0).
    EXPECT_FALSE(f.Timer1->Enabled());
    if (!pendentes && !c.mensagem.isEmpty() && !c.marcados.empty() && c.marcados[0] == 1) {
        EXPECT_EQ(estado(f, demo::RomaneioApto), "A");
    }
    script.steps.clear();
    F_Faturamento->Free();
}

INSTANTIATE_TEST_SUITE_P(EachCheck, FaturarChecagem, ::testing::ValuesIn(casosChecagem()),
                         [](const ::testing::TestParamInfo<CasoChecagem>& i) { return std::to_string(i.index); });

// A company that checks its customers at the tax authority: a blocked customer refuses the
// load before anything is billed; a customer the check could not ask is let through only by a
// released load (here the clerk does not release it).
TEST_F(Faturar, CustomersCheckedAtTheTaxAuthorityBeforeBilling) {
    billingtest::FakeServidorDocumentos server;
    server.responde(billingtest::retConsCad("111", "Ok", billingtest::infCad("1", "1")));
    server.responde("45.678.123/0001-14", billingtest::retConsCad("111", "Ok", billingtest::infCad("9023456789", "0")));
    sql("BEGIN");
    sql(parametros::vendas("consultar_sefaz_fat_saida", 1));
    sql("UPDATE velmo_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1");
    sql("INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, mensageiro) VALUES (1, '127.0.0.1', " +
        std::to_string(server.port()) + ", 'g', 'M')");
    sql("COMMIT");
    auto fecha = [](Form& t) { t.SetModalResult(mrOk); };
    auto& f = abre({1});
    script.ExpectModal("F_FaturamentoConsultaClienteSefaz", fecha);
    script.Expect("MessageDlg", "OPERAÇÃO NÃO PERMITIDA! O Romaneio (1) possui Cliente(s) Bloqueado(s). \r2", int(mrOk));
    f.b_faturar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(escritaRomaneio1(), QStringLiteral("0/0/0"));
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo_fin.historico_bloqueio_cliente WHERE codigo_cliente = 2"), "1");

    sql("DELETE FROM velmo_fin.historico_bloqueio_cliente");
    sql("DELETE FROM velmo_nfe.parametros");
    script.ExpectModal("F_FaturamentoConsultaClienteSefaz", fecha);
    script.Expect("MessageDlg", "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?", int(mrNo));
    f.b_faturar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(escritaRomaneio1(), QStringLiteral("0/0/0"));
}

TEST_F(Faturar, WeighingToleranceBoundaryAndRelease) {
    // Net weight of the weighing = shipped weight of load 1 + the difference.
    sql(parametros::vendas({{"desabilitar_pesagem_balancao", 0}, {"peso_maximo_balancao", 150}, {"peso_minimo_balancao", 100},
                            {"peso_gancho", 2}, {"peso_pallet", 30}}));
    sql("UPDATE velmo_ven.romaneio SET quantidade_gancho = 10, quantidade_pallet = 1 WHERE sequencial_romaneio = 1");
    const QString expedido = scalar("SELECT SUM(COALESCE(quantidade_peso_bruto, quantidade_peso)) + 20 + 30 FROM velmo_ven.item_pedido ip "
                                    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido WHERE p.sequencial_romaneio = 1");
    struct Caso {
        const char* diferenca;
        const char* registrada;
        bool liberacao;
    };
    for (const Caso& c : {Caso{"150", "0.000", false}, Caso{"-100", "0.000", false}, Caso{"150.001", "150.001", true},
                          Caso{"-100.001", "-100.001", true}}) {
        SCOPED_TRACE(c.diferenca);
        sql("UPDATE velmo_ven.romaneio SET id_pesagem = NULL, diferenca_peso = NULL WHERE sequencial_romaneio = 1");
        sql("DELETE FROM velmo_pec.pesagem WHERE id_pesagem = 77");
        sql(("INSERT INTO velmo_pec.pesagem (id_pesagem, codigo_empresa, data_criacao, peso_bruto, peso_liquido) VALUES (77, 1, velmo.sysdate(), 30000, " +
             expedido.toStdString() + " + " + c.diferenca + "); UPDATE velmo_ven.romaneio SET id_pesagem = 77 WHERE sequencial_romaneio = 1")
                .c_str());
        auto& f = abre({demo::RomaneioApto});
        if (c.liberacao) {
            script.ExpectModal("F_VerificaPeso", [](Form& tela) { tela.SetModalResult(mrCancel); });
        } else {
            script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrNo));
        }
        f.b_faturar->Press();
        EXPECT_TRUE(script.Done());
        // The difference stays recorded (committed) even though nothing was billed.
        EXPECT_EQ(scalar("SELECT diferenca_peso FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1"), c.registrada);
        EXPECT_EQ(escritaRomaneio1(), "0/0/0");
        F_Faturamento->Free();
    }
}

TEST_F(Faturar, AFailingBillingProcedureRollsEverythingBack) {
    // The third order's category has no series: the procedure fails after billing two orders.
    sql(parametros::vendas("serie", nullptr, demo::Empresa));
    sql("UPDATE velmo_ven.categoria_pedido SET serie = NULL WHERE sequencial_categoria_pedido = 2");
    sql("UPDATE velmo_ven.pedido SET sequencial_categoria_pedido = 2 WHERE sequencial_pedido = 103");
    // Titles without a link row: the demo has some of its own; the failed run adds none.
    const char* semVinculo = "SELECT COUNT(*) FROM velmo_fin.titulo_receber t WHERE NOT EXISTS (SELECT 1 FROM "
                             "velmo_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber)";
    const auto titulosAntes = scalar("SELECT COUNT(*) FROM velmo_fin.titulo_receber");
    const auto semVinculoAntes = scalar(semVinculo);
    auto& f = abre({demo::RomaneioApto});
    QString erro;
    auto antes = Application::Instance().OnException;
    Application::Instance().OnException = [&](QObject*, const std::exception& e) { erro = QString::fromUtf8(e.what()); };
    script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
    f.b_faturar->Press();
    Application::Instance().OnException = antes;
    EXPECT_TRUE(erro.contains("Espécie e série da nota fiscal não configuradas")) << erro.toStdString();
    EXPECT_EQ(escritaRomaneio1(), "0/0/0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_fin.titulo_receber"), titulosAntes);
    EXPECT_EQ(scalar(semVinculo), semVinculoAntes);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(f.Timer1->Enabled());
    f.Q_Romaneio->Close();
    f.Q_Romaneio->Open();
    EXPECT_EQ(estado(f, demo::RomaneioApto), "A");
}

TEST_F(Faturar, IcmsStRetainedWithoutEntryQuantityAsksLogsAndBills) {
    // Load 1's products calculate the ICMS-ST retained before for sales of category 1 to Paraná;
    // the entry notes hold each product's quantity except one kilo of the last.
    sql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1), ('SP', 2)"
            " ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = EXCLUDED.codigo_regiao_uf");
    sql("INSERT INTO velmo_mat.material (codigo_material, unidade_medida) SELECT 'M' || sequencial_produto, 'KG' FROM velmo_ven.produto");
    sql("UPDATE velmo_ven.produto SET codigo_material = 'M' || sequencial_produto, codigo_grupo_icms = 7");
    sql("INSERT INTO velmo_ven.item_grupo_icms VALUES (7, 1, 1, '060', 1)");
    sql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (1, 1)");
    sql("INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
        "valor_icms_st_retido, base_calculo_icms_st_retido) "
        "SELECT ip.sequencial_produto, 1, 'M' || ip.sequencial_produto, SUM(ip.quantidade) - "
        "CASE WHEN ip.sequencial_produto = MAX(MAX(ip.sequencial_produto)) OVER () THEN 1 ELSE 0 END, 10, 100 "
        "FROM velmo_ven.item_pedido ip JOIN velmo_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido "
        "WHERE p.sequencial_romaneio = 1 GROUP BY ip.sequencial_produto");
    const QString pergunta = "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente, porém não "
                             "foi encontrado quantidade suficiente destes produtos nas Notas de Entrada! Deseja continuar?";
    const QString log = "SELECT COUNT(*) FROM velmo.log_velmo WHERE form = 'F_Faturamento'";

    // With the audit log switched off, Yes writes no row; No to the billing bills nothing.
    sql(parametros::sistema("ativa_log_auditoria", 1));
    script.Expect("MessageDlg", pergunta, int(mrYes));
    script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrNo));
    abre({demo::RomaneioApto}).b_faturar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.at(0).icon, "confirmation");
    EXPECT_EQ(scalar(log), "0");
    F_Faturamento->Free();

    // No stops before anything is written.
    sql(parametros::sistema("ativa_log_auditoria", 0));
    script.Expect("MessageDlg", pergunta, int(mrNo));
    abre({demo::RomaneioApto}).b_faturar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(scalar(log), "0");
    EXPECT_EQ(escritaRomaneio1(), "0/0/0");
    F_Faturamento->Free();

    // Yes writes the audit row and the billing goes on.
    script.Expect("MessageDlg", pergunta, int(mrYes));
    script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
    script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
    abre({demo::RomaneioApto}).b_faturar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(scalar("SELECT action || '|' || observacao || '|' || (usuario = CURRENT_USER) || '|' || "
                     "(campo IS NULL AND valor_anterior IS NULL AND valor_atual IS NULL AND data IS NOT NULL) "
                     "FROM velmo.log_velmo WHERE form = 'F_Faturamento'"),
              "Insert|SEQUENCIAL_ROMANEIO 1 - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi encontrado "
              "quantidade suficiente de alguns produtos nas Notas de Entrada.|true|true");
    EXPECT_EQ(escritaRomaneio1(), "3/3/3");
}

TEST_F(Faturar, EarlyBillingTiesTheLoadToTheChosenEarlierNote) {
    // Order 101 (customer 1) ships a container billed in advance; note 4121 of customer 1 was
    // issued and authorised with load 13.
    sql("INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container, faturamento_antecipado) "
        "VALUES (1, 101, 'MSCU1234567', 1)");
    using billing::TF_FaturamentoAntecipadoContainer;

    // Confirmed with a note that is no candidate (customer 1's note 4115 is still in typing):
    // refused, nothing billed.
    script.ExpectModal("F_FaturamentoAntecipadoContainer", [](Form& f) {
        auto& d = static_cast<TF_FaturamentoAntecipadoContainer&>(f);
        d.edtNotaFiscal->TypeText("4115");
        d.B_Confirma->Press();
    });
    script.Expect("MessageDlg", "ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.", int(mrOk));
    script.Expect("MessageDlg", "ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado.", int(mrOk));
    abre({demo::RomaneioApto}).b_faturar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().icon, "error");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'A'"), "3");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_mat.nota_saida WHERE sequencial_pedido_faturado IS NOT NULL"), "0");
    F_Faturamento->Free();

    // The note typed among the load's candidates: customer 1's order is billed by it.
    QString empresa, nota;
    const size_t antes = script.shown.size();
    script.ExpectModal("F_FaturamentoAntecipadoContainer", [&](Form& f) {
        auto& d = static_cast<TF_FaturamentoAntecipadoContainer&>(f);
        empresa = d.edtEmpresa->text();
        d.edtNotaFiscal->TypeText("4121");
        d.B_Confirma->Press();
        nota = d.txtNotaFiscal->text();
    });
    auto& f = abre({demo::RomaneioApto});
    f.b_faturar->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(empresa, "(01) Frigorífico Vale do Iguaçu Ltda");
    EXPECT_TRUE(nota.startsWith("4121-")) << nota.toStdString();
    EXPECT_EQ(scalar("SELECT sequencial_pedido_faturado FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 1121"), "101");
    EXPECT_EQ(scalar("SELECT string_agg(p.sequencial_pedido || p.situacao || (p.data_faturamento IS NOT DISTINCT FROM "
                     "(SELECT n.data_saida FROM velmo_mat.nota_saida n WHERE n.sequencial_nota_saida = 1121)), ',' "
                     "ORDER BY p.sequencial_pedido) FROM velmo_ven.pedido p WHERE p.sequencial_romaneio = 1"),
              "101Ftrue,102Afalse,103Afalse");
    // No note or title of its own, and no closing message on this route.
    EXPECT_EQ(escritaRomaneio1(), "0/0/1");
    EXPECT_EQ(script.shown.size(), antes + 1);   // the dialog alone
    EXPECT_FALSE(db().inTransaction());
}

namespace {

// The neighbours of the slip step and the webhook step, as the test registers them: each call
// is written to the test's log with what the neighbour saw of the database at that moment.
struct Vizinhos {
    std::vector<std::string> passos;
    QString resposta = "OK";
    bool boletosGerados = true;   // what the slip service answers
    int paineis = 0;
    std::function<QString(const QString&)> consulta;
    std::function<void(const QString&)> executa;
    std::function<void()> confirmaTrabalho;
    // The selection-table writes the run sent so far: set-based ones / one-row ones.
    std::function<QString()> insercoesSelecao;
};

class BoletosFalso : public billing::TF_eDocImpressaoBoleto {
public:
    explicit BoletosFalso(Vizinhos& v) : v_(v) {}
    bool GerenciarGeracaoBoleto(billing::TOperacaoBoleto op, bool enviar, bool somente) override {
        v_.passos.push_back(QStringLiteral("boletos fat=%1 emp=%2 op=%3 env=%4 lin=%5 painel=%6 ch7=%7 ch9=%8 notas=%9")
                                .arg(Faturamento)
                                .arg(Empresa)
                                .arg(int(op))
                                .arg(enviar)
                                .arg(somente)
                                .arg(v_.paineis)
                                .arg(v_.consulta("SELECT COUNT(*) FROM velmo.clausula_in c JOIN velmo_mat.nota_saida n ON n.id_nota_fiscal = c.numero "
                                                 "WHERE c.chave = 7 AND n.sequencial_romaneio = 1"),
                                     v_.consulta("SELECT COUNT(*) FROM velmo.clausula_in c JOIN velmo_mat.nota_saida n "
                                                 "ON n.sequencial_nota_saida = c.numero WHERE c.chave = 9 AND n.sequencial_romaneio = 1"),
                                     v_.consulta("SELECT COUNT(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 1"))
                                .toStdString() +
                            " mdfe=" + v_.consulta("SELECT COUNT(*) FROM velmo_fis.mdfe WHERE sequencial_romaneio = 1").toStdString() +
                            " ins=" + v_.insercoesSelecao().toStdString());
        if (!v_.boletosGerados) return false;
        // The typing lines on the titles; drawing the slips' own numbers commits.
        v_.executa("UPDATE velmo_fin.titulo_receber SET linha_digitavel_boleto = 'LD' || sequencial_titulo_receber WHERE sequencial_titulo_receber IN "
                   "(SELECT rt.sequencial_titulo_receber FROM velmo_fin.relacionamento_titulo_receber rt JOIN velmo.clausula_in c "
                   "ON c.chave = 9 AND c.numero = rt.sequencial_nota_saida)");
        v_.confirmaTrabalho();
        return true;
    }

private:
    Vizinhos& v_;
};

class PainelFalso : public billing::TF_eDoc {
public:
    explicit PainelFalso(Vizinhos& v) : v_(v) { ++v_.paineis; }
    ~PainelFalso() override { --v_.paineis; }

private:
    Vizinhos& v_;
};

class ReclassificacaoFalsa : public billing::TReclassificacao {
public:
    explicit ReclassificacaoFalsa(Vizinhos& v) : v_(v) {}
    QString Post_Reclassificacao(const QString& id, const QString& operacao, const QString& tipo, const QString& json) override {
        v_.passos.push_back((QStringList{"webhook", id, operacao, tipo, json}.join(' ') + " linhas=" +
                             v_.consulta("SELECT COUNT(*) FROM velmo_nfe.nota_fiscal f JOIN velmo_mat.nota_saida n "
                                         "ON n.id_nota_fiscal = f.id_nota_fiscal WHERE n.sequencial_romaneio = 1 "
                                         "AND f.linha_digitavel LIKE 'LD%'"))
                                .toStdString());
        return v_.resposta;
    }

private:
    Vizinhos& v_;
};

}  // namespace

// The slip step and the webhook step call their neighbours when these are registered, in the
// run's order, inside its transaction; a load that needs a neighbour not registered is refused
// before anything is written; a webhook that does not answer "OK" undoes what is still open.
TEST_F(Faturar, SlipAndWebhookStepsCallTheirNeighboursInOrder) {
    // Load 1 pays by slip; item 1011 is drawn from a stock account of a product whose material
    // has an EFD item type, and has lots: a reclassification to post.
    const std::vector<std::string> webhook = {
        "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'QuorvaneWebhooks', 'https://127.0.0.1:9/')",
        "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome) VALUES (1, 1, 'Reclassificacao')"};
    const std::vector<std::string> reclassificacao = {
        "INSERT INTO velmo_fis.tipo_item_efd VALUES ('00', 'Mercadoria para Revenda')",
        "INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd) VALUES ('MR1', 'KG', '00')",
        "UPDATE velmo_ven.produto SET codigo_material = 'MR1' WHERE sequencial_produto = (SELECT sequencial_produto FROM "
        "velmo_ven.item_pedido WHERE sequencial_item_pedido = 1011)",
        "INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa) "
        "SELECT 1, sequencial_produto, 1 FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1011",
        "UPDATE velmo_ven.item_pedido SET seq_conta_corrente_entrada = 1 WHERE sequencial_item_pedido = 1011",
        "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (1, 1011)"};
    // The demo's own webhook service taken away.
    const std::vector<std::string> semServico = {
        "DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api IN "
        "(SELECT id_integracao_api FROM velmo_mat.integracao_api WHERE nome = 'QuorvaneWebhooks')",
        "DELETE FROM velmo_mat.integracao_api WHERE nome = 'QuorvaneWebhooks'"};
    const std::vector<std::string> boletos = {parametros::vendas("incluir_linha_digitavel_danfe", 1)};
    const std::vector<std::string> manifesto = {
        "UPDATE velmo_ven.transportadora SET cgc = '12.345.678/0001-95' WHERE sequencial_transportadora = 1"};
    const std::vector<std::string> manifestoRecusado = {
        "CREATE FUNCTION velmo_fis.t_recusa_mdfe() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "RAISE EXCEPTION 'Manifesto recusado'; END $$",
        "CREATE TRIGGER t_recusa_mdfe BEFORE INSERT ON velmo_fis.mdfe FOR EACH ROW EXECUTE FUNCTION velmo_fis.t_recusa_mdfe()"};
    // The slips come after the manifest (and so after title numbering and the butcher notes).
    // Keys 7 and 9 of the three notes, one statement each.
    const std::string slip = "boletos fat=1 emp=1 op=2 env=0 lin=1 painel=1 ch7=3 ch9=3 notas=3 mdfe=0 ins=2/0";
    const std::string slipManifesto = "boletos fat=1 emp=1 op=2 env=0 lin=1 painel=1 ch7=3 ch9=3 notas=3 mdfe=1 ins=2/0";
    const QString semModulo = "O envio da reclassificação de produtos ao WebHooks não está disponível nesta versão. O Romaneio 1 não foi faturado.";

    struct Caso {
        const char* nome;
        std::vector<std::vector<std::string>> prepara;
        bool registra;
        QString resposta;
        bool boletosGerados;
        QString recusa;                   // the refusal before anything is written
        QString erro;                     // the error of the run
        QString escrita;                  // notes/titles/billed orders of load 1 afterwards
        std::vector<std::string> passos;  // the neighbours' calls
        const char* linhas;               // NF-e with a typing line
    };
    const std::vector<Caso> casos = {
        {"webhook sem reclassificação, sem módulo", {webhook}, false, "OK", true, "", "", "3/3/3", {}, "0"},
        {"reclassificação sem módulo", {webhook, reclassificacao}, false, "OK", true, semModulo, "", "0/0/0", {}, "0"},
        {"reclassificação sem serviço", {semServico, reclassificacao}, false, "OK", true, "", "", "3/3/3", {}, "0"},
        {"reclassificação OK", {webhook, reclassificacao}, true, "OK", true, "", "", "3/3/3", {"webhook 1 I FAT N linhas=0"}, "0"},
        {"reclassificação recusada", {webhook, reclassificacao}, true, "Produto sem saldo", true, "",
         "Erro ao comunicar com o WebHooks \rProduto sem saldo", "0/0/0", {"webhook 1 I FAT N linhas=0"}, "0"},
        {"boletos sem módulo", {boletos}, false, "OK", true, "A geração dos boletos e da linha digitável dos títulos do Romaneio 1 não está disponível nesta versão.",
         "", "0/0/0", {}, "0"},
        {"boletos e reclassificação", {boletos, webhook, reclassificacao}, true, "OK", true, "", "", "3/3/3",
         {slip, "webhook 1 I FAT N linhas=3"}, "3"},
        {"boletos após o manifesto", {boletos, manifesto}, true, "OK", true, "", "", "3/3/3", {slipManifesto}, "3"},
        // The slips committed the notes: the failing webhook, the one step after them, undoes only what followed.
        {"reclassificação recusada após os boletos", {boletos, manifesto, webhook, reclassificacao}, true, "Falha", true, "",
         "Erro ao comunicar com o WebHooks \rFalha", "3/3/3", {slipManifesto, "webhook 1 I FAT N linhas=3"}, "3"},
        // A slip service that fails before committing: the run stops and nothing remains.
        {"boletos não gerados", {boletos}, true, "OK", false, "", "Não foi possível gerar os boletos dos títulos do Romaneio 1!",
         "0/0/0", {slip}, "0"},
        // A failing manifest comes before the slips commit: nothing of the run remains.
        {"manifesto recusado antes dos boletos", {boletos, manifesto, manifestoRecusado}, true, "OK", true, "", "Manifesto recusado",
         "0/0/0", {}, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The trigger is the administrator's: the library's login role cannot create one.
        sql("BEGIN");
        for (auto& grupo : c.prepara)
            for (auto& s : grupo)
                if (grupo == manifestoRecusado) adminSql(s); else sql(s);
        sql("COMMIT");
        Vizinhos v;
        v.resposta = c.resposta;
        v.boletosGerados = c.boletosGerados;
        v.consulta = [this](const QString& q) { return scalar(q); };
        v.executa = [this](const QString& q) { db().exec(q); };
        v.confirmaTrabalho = [this] { db().commitWork(); };
        v.insercoesSelecao = [this] {
            int emLote = 0, unitarias = 0;
            for (const QString& q : db().log().statements()) {
                if (!q.contains(QLatin1String("INTO VELMO.CLAUSULA_IN"), Qt::CaseInsensitive)) continue;
                if (q.contains(QLatin1String("unnest"), Qt::CaseInsensitive)) ++emLote;
                else if (q.contains(QLatin1String("VALUES"), Qt::CaseInsensitive)) ++unitarias;
            }
            return QStringLiteral("%1/%2").arg(emLote).arg(unitarias);
        };
        if (c.registra) {
            billing::RegistraImpressaoBoleto([&v] { return std::make_unique<BoletosFalso>(v); });
            billing::RegistraEDoc([&v] { return std::make_unique<PainelFalso>(v); });
            billing::RegistraReclassificacao([&v] { return std::make_unique<ReclassificacaoFalsa>(v); });
        }
        auto& f = abre({demo::RomaneioApto});
        QString erro;
        auto antes = Application::Instance().OnException;
        Application::Instance().OnException = [&](QObject*, const std::exception& e) { erro = QString::fromUtf8(e.what()); };
        if (!c.recusa.isEmpty()) {
            script.Expect("MessageDlg", c.recusa, int(mrOk));
        } else {
            script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
            if (c.erro.isEmpty()) script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
        }
        db().log().clear();
        f.b_faturar->Press();
        Application::Instance().OnException = antes;
        billing::RegistraImpressaoBoleto({});
        billing::RegistraEDoc({});
        billing::RegistraReclassificacao({});
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(escritaRomaneio1(), c.escrita);
        EXPECT_EQ(v.passos, c.passos);
        EXPECT_EQ(v.paineis, 0);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo_nfe.nota_fiscal WHERE linha_digitavel IS NOT NULL"), c.linhas);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM velmo.clausula_in WHERE chave IN (7, 9)"), "0");
        EXPECT_FALSE(db().inTransaction());
        script.steps.clear();
        F_Faturamento->Free();
        TearDown();
        SetUp();
    }
}

// Routes of the run through the screen, each on the demo as it was: what it writes is read back
// with one query per case.
TEST_F(Faturar, ScreenRoutesOfTheRun) {
    using billing::TF_Faturamento_Consulta_Pedidos;
    // Load 5 (order 110 of the butcher agent) made ready, its order distributed to customers 2 and 3.
    const std::vector<std::string> carga5 = {
        "UPDATE velmo_ven.romaneio SET placa_veiculo = 'AXB3F21', uf_placa = 'PR', numero_lacre = '004530', "
        "sequencial_transportadora = 1 WHERE sequencial_romaneio = 5",
        "INSERT INTO velmo_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido, id_especie_cobranca) "
        "VALUES (1, 2, 110, 2), (2, 3, 110, NULL)",
        "INSERT INTO velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, sequencial_produto, "
        "quantidade, valor_unitario, peso_marchant) VALUES (1, 1, 1, 10, 30.00, 100.125), (2, 2, 3, 2, 10.005, 20.000)"};
    const char* notasCarga5 =
        "SELECT (SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 110) || '|' || "
        "COALESCE((SELECT string_agg(n.codigo_cliente || ':' || n.valor_total || ':' || (t.numero_titulo = n.nota_saida || '-1'), ',' "
        "ORDER BY n.codigo_cliente) FROM velmo_mat.nota_saida n JOIN velmo_fin.relacionamento_titulo_receber r "
        "ON r.sequencial_nota_saida = n.sequencial_nota_saida JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
        "WHERE n.sequencial_romaneio = 5), '-')";
    struct Passo {
        QString texto;   // a message; empty: the order list, whose "&Faturar" is pressed
        int resposta;
        std::function<void(Form&)> notas = {};  // the note screen, driven so
    };
    // The note screen: a note of customer 2 (3 boxes of 1004) and one of customer 3 (2 of 1006),
    // or none; leaving it. What it shows is scripted as it comes, so the run's last message too.
    const auto item = [this](const QString& codigo, const QString& qtde) {
        script.ExpectModal("F_Gera_Nota_Saida_Produto", [codigo, qtde](Form& t) {
            auto& d = static_cast<billing::TF_Gera_Nota_Saida_Produto&>(t);
            d.SetActiveControl(d.DBEdit1);
            d.DBEdit1->TypeText(codigo);
            d.SetActiveControl(d.DBEdit2);
            d.DBEdit2->TypeText(qtde);
            d.B_Grava->Press();
        });
    };
    const QString restam = QStringLiteral("Atenção! Restam produtos do romaneio 5 sem nota fiscal. Utilize \"Distribuir\" para gerar as notas que faltam.");
    const auto notas = [this, item, restam](bool duas) {
        return [this, item, duas, restam](Form& t) {
            auto& g = static_cast<billing::TF_Gera_Nota_Saida&>(t);
            if (duas) {
                for (auto [cliente, codigo, qtde] : {std::tuple{"2", "1004", "3"}, std::tuple{"3", "1006", "2"}}) {
                    g.SetActiveControl(g.Edit2);
                    g.Edit2->TypeText(QString::fromUtf8(cliente));
                    g.SetActiveControl(g.Edit3);
                    item(QString::fromUtf8(codigo), QString::fromUtf8(qtde));
                    g.b_executa->Press();
                    g.b_nova_nota->Press();
                }
            }
            script.Expect("MessageBox", "Deseja Sair?", int(IDYES));
            // the run goes on once the screen is left with its notes, and says the goods left
            // without a note
            if (duas) script.Expect("MessageDlg", restam, int(mrOk));
            g.B_Sair->Press();
        };
    };
    const char* notasTela =
        "SELECT (SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 110) || '|' || "
        "COALESCE((SELECT string_agg(n.codigo_cliente || ':' || (SELECT string_agg(p.codigo_produto || 'x' || i.quantidade, '+') "
        "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto p USING (sequencial_produto) "
        "WHERE i.sequencial_nota_saida = n.sequencial_nota_saida), ',' ORDER BY n.codigo_cliente) "
        "FROM velmo_mat.nota_saida n WHERE n.sequencial_romaneio = 5), '-')";
    const Passo confirma{"Confirma a geração do Faturamento ?", mrYes};
    const Passo concluido{"Processamento Concluído!", mrOk};
    struct Caso {
        const char* nome;
        std::vector<std::string> prepara;
        int romaneio;
        long long empresa;
        std::vector<Passo> passos;
        const char* consulta;
        std::string esperado;
    };
    const std::vector<Caso> casos = {
        // Not FRIG: the load alone (its child stays), on the company's billing date, not the screen's.
        {"empresa 2 sem data",
         {"UPDATE velmo_ven.romaneio SET sequencial_romaneio_mestre = 3 WHERE sequencial_romaneio = 8"},
         demo::RomaneioAptoDistribuidora, demo::EmpresaDistribuidora, {confirma, concluido},
         "SELECT string_agg(p.sequencial_pedido || p.situacao || COALESCE((SELECT CAST(n.data_emissao = CAST(date_trunc('day', "
         "velmo.sysdate()) AS timestamp(0)) AS varchar) FROM velmo_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido), '-'), "
         "',' ORDER BY p.sequencial_pedido) FROM velmo_ven.pedido p WHERE p.sequencial_romaneio IN (3, 8)",
         "106Ftrue,107Ftrue,113A-,114E-"},
        {"manifesto da transportadora da empresa",
         {"UPDATE velmo_ven.transportadora SET cgc = '12.345.678/0001-95' WHERE sequencial_transportadora = 1"}, demo::RomaneioApto, 0,
         {confirma, concluido}, "SELECT COUNT(*) FROM velmo_fis.mdfe WHERE sequencial_romaneio = 1", "1"},
        {"sem manifesto", {}, demo::RomaneioApto, 0, {confirma, concluido}, "SELECT COUNT(*) FROM velmo_fis.mdfe WHERE sequencial_romaneio = 1", "0"},
        // Distribution by quantity: the distribution notes and their titles, renumbered.
        {"distribuição marchant A", carga5, demo::RomaneioMarchant, 0, {confirma, concluido}, notasCarga5, "F|2:3003.75:true,3:200.10:true"},
        // The note screen: left without notes, the billing is undone and the run ends there.
        {"deseja distribuir sim", {}, demo::RomaneioMarchant, 0,
         {confirma, {"Deseja distribuir?", mrYes}, {"", 0, notas(false)}}, notasTela, "A|-"},
        {"deseja distribuir sim, duas notas", {}, demo::RomaneioMarchant, 0,
         {confirma, {"Deseja distribuir?", mrYes}, {"", 0, notas(true)}}, notasTela, "F|2:1004x3.000,3:1006x2.000"},
        // The load waits for a later distribution: the agent's order is billed without a note,
        // and the run says so instead of a finished billing.
        {"deseja distribuir não", {}, demo::RomaneioMarchant, 0, {confirma, {"Deseja distribuir?", mrNo}, {restam, mrOk}}, notasTela, "F|-"},
        {"lista de pedidos", {parametros::sistema("forma_faturamento", "P")}, demo::RomaneioApto, 0, {{"", 0}, confirma, concluido},
         "SELECT COUNT(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 1", "3"},
        // Unsent order-export rows of the load are deleted; sent ones and other loads' stay.
        {"envios pendentes",
         {"INSERT INTO velmo_ven.envio_arquivo_faturamento VALUES (1, 101, 0), (2, 102, 1), (3, 104, 0)"}, demo::RomaneioApto, 0, {confirma, concluido},
         "SELECT string_agg(CAST(id_envio_arquivo_faturamento AS varchar), ',' ORDER BY id_envio_arquivo_faturamento) FROM velmo_ven.envio_arquivo_faturamento",
         "2,3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("BEGIN");
        for (auto& s : c.prepara) sql(s);
        if (std::string(c.nome).rfind("deseja", 0) == 0) {
            for (auto& s : carga5) sql(s);
            sql(parametros::vendas("distribuicao_marchant", "M", demo::Empresa));
            sql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1), ('SP', 2)"
                " ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = EXCLUDED.codigo_regiao_uf");
            sql("UPDATE velmo_ven.produto SET codigo_grupo_icms = 7");
            sql("INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
                " codigo_situacao_tributaria) VALUES (7, 1, 1, '000')");
        }
        sql("COMMIT");
        auto& f = abre({c.romaneio}, c.empresa);
        ASSERT_EQ(estado(f, c.romaneio), "A");
        f.AdrockDateTimeEdit3->SetDate(QDate(2030, 1, 2));
        billing::RegistraGeraNotaSaida();
        for (const auto& p : c.passos) {
            if (p.notas)
                script.ExpectModal("F_Gera_Nota_Saida", p.notas);
            else if (p.texto.isEmpty())
                script.ExpectModal("F_Faturamento_Consulta_Pedidos",
                                   [](Form& tela) { static_cast<TF_Faturamento_Consulta_Pedidos&>(tela).b_faturar->Press(); });
            else
                script.Expect("MessageDlg", p.texto, p.resposta);
        }
        f.b_faturar->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(scalar(c.consulta).toStdString(), c.esperado);
        if (std::string(c.nome).rfind("deseja distribuir sim", 0) == 0)
            EXPECT_EQ(estado(f, c.romaneio), c.esperado[0] == 'F' ? "F" : "A");
        EXPECT_FALSE(db().inTransaction());
        ScreenRegistry::Unregister(velmo::telas::kGeraNotaSaida);
        script.steps.clear();
        F_Faturamento->Free();
        TearDown();
        SetUp();
    }
}
