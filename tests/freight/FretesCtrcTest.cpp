// The freight bill list on a clone of the demo (its actions commit): the company, period and
// state filters and the bills it never shows, the caller's edit mode, the buttons by state,
// environment and rights, the colours, cancel, back to pending and delete with their failures,
// and the checks of a save on the detail's pages.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QTableView>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Erro.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "freight/FretesTeste.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using freight::TF_Fretes_CTRC;
using freight::TF_Fretes_CTRC_Detalhe;

namespace {

// The demo's bills: 97501 to 97512 over two months (97513 has no recipient).
constexpr long long kPendenteHoje = 97501, kPendenteHoje2 = 97502, kPendente5 = 97506, kPendente16 = 97508;
constexpr long long kImpresso1 = 97503, kImpresso2 = 97504, kImpresso9 = 97507, kImpresso34 = 97509;
constexpr long long kCancelado3 = 97505, kSemDestinatario = 97513;

class FretesCtrc : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The company's freight supplier, so that its freight parameters have their row.
        adminSql("INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (9751, 21);"
                 "UPDATE velmo_ven.parametros SET fornecedor_frete = 9751 WHERE codigo_empresa = 1");
    }
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    TF_Fretes_CTRC* abre() {
        if (lista) lista->Free();
        lista = Form::Create<TF_Fretes_CTRC>(nullptr);
        lista->Show();
        return lista;
    }
    // The clerk's period: the two dates typed, the second one left.
    void periodo(int diasAtras) {
        const QDate hoje = hojeNoServidor();
        lista->SetActiveControl(lista->DataInicial);
        lista->DataInicial->TypeText(hoje.addDays(-diasAtras).toString("dd/MM/yyyy"));
        lista->SetActiveControl(lista->DataFinal);
        lista->DataFinal->TypeText(hoje.toString("dd/MM/yyyy"));
        lista->SetActiveControl(lista->DBGrid1);
    }
    // The state boxes ticked as given, by the clerk's clicks.
    void estados(bool p, bool i, bool c) {
        for (auto [caixa, quer] : {std::pair{lista->CheckBox_Pendentes, p}, {lista->CheckBox_Impressos, i}, {lista->CheckBox_Cancelados, c}})
            if (caixa->Checked() != quer) caixa->Press();
    }
    std::vector<long long> chaves() {
        std::vector<long long> r;
        auto& g = *lista->DBGrid1;
        for (int i = 0; i < g.ViewRowCount(); ++i) r.push_back(g.ViewValue(i, "ID_FRETE_CTRC").toLongLong());
        return r;
    }
    int linha(long long id) {
        auto v = chaves();
        auto it = std::find(v.begin(), v.end(), id);
        return it == v.end() ? -1 : int(it - v.begin());
    }
    // These bills picked in the grid, in this order.
    void seleciona(const std::vector<long long>& ids) {
        auto& g = *lista->DBGrid1;
        if (!ids.empty()) {
            ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", ids.front()));
        }
        g.View()->clearSelection();
        for (long long id : ids) {
            const int r = linha(id);
            ASSERT_GE(r, 0) << id;
            g.View()->selectionModel()->select(g.View()->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        ASSERT_EQ(g.SelectedRecords().size(), ids.size());
    }
    std::string bill(long long id, const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas + ") FROM velmo_pec.frete_ctrc WHERE id_frete_ctrc = " +
                        std::to_string(id));
    }
    void parametros(int utilizaCte, int ambiente) {
        adminSql("UPDATE velmo_ven.parametros SET utiliza_cte = " + std::to_string(utilizaCte) +
                 ", identificacao_ambiente_cte = " + std::to_string(ambiente) + " WHERE codigo_empresa = 1");
    }
    void esperaErro(QString* memo = nullptr) {
        script.ExpectModal("F_Erro", [memo](Form& f) {
            if (memo) *memo = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    // A table of the calls that changed a bill, in order (the package's updates among them).
    void registraAlteracoes() {
        adminSql("CREATE TABLE public.t_chamadas (n serial, id numeric, situacao varchar(1));"
                 "GRANT ALL ON public.t_chamadas, public.t_chamadas_n_seq TO PUBLIC;"
                 "CREATE FUNCTION public.t_registra() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                 " INSERT INTO public.t_chamadas (id, situacao) VALUES (NEW.id_frete_ctrc, NEW.situacao); RETURN NEW; END $$;"
                 "CREATE TRIGGER t_registra AFTER UPDATE ON velmo_pec.frete_ctrc FOR EACH ROW EXECUTE FUNCTION public.t_registra()");
    }
    // The database refuses any change of this bill.
    void recusaAlteracao(long long id) {
        adminSql("CREATE FUNCTION public.t_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                 " RAISE EXCEPTION 'frete bloqueado'; END $$;"
                 "CREATE TRIGGER t_recusa BEFORE UPDATE OR DELETE ON velmo_pec.frete_ctrc FOR EACH ROW"
                 " WHEN (OLD.id_frete_ctrc = " + std::to_string(id) + ") EXECUTE FUNCTION public.t_recusa()");
    }

    QPointer<TF_Fretes_CTRC> lista;
};

}  // namespace

TEST_F(FretesCtrc, EachStateBoxListsItsBillsAndABillWithoutRecipientNever) {
    abre();
    EXPECT_EQ(lista->Caption(), QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas"));
    EXPECT_EQ(lista->Empresa().toInt(), 1);
    EXPECT_TRUE(lista->CheckBox_Pendentes->Checked());
    // Today's pending bills, without the one still missing its recipient.
    EXPECT_EQ(chaves(), (std::vector<long long>{kPendenteHoje, kPendenteHoje2}));
    periodo(60);
    const struct {
        const char* caso;
        bool p, i, c;
        const char* situacoes;
    } casos[] = {{"nenhuma", false, false, false, "''"},
                 {"pendentes", true, false, false, "'P'"},
                 {"impressos", false, true, false, "'I'"},
                 {"cancelados", false, false, true, "'C'"},
                 {"todas", true, true, true, "'P','I','C'"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estados(c.p, c.i, c.c);
        const std::string esperado = valorSql(
            std::string("SELECT coalesce(string_agg(CAST(id_frete_ctrc AS text), ',' ORDER BY numero_ctrc), '') FROM velmo_pec.frete_ctrc"
                        " WHERE codigo_empresa = 1 AND id_entidade_destinatario IS NOT NULL AND situacao IN (") + c.situacoes + ")");
        QStringList lidos;
        for (long long k : chaves()) lidos << QString::number(k);
        EXPECT_EQ(lidos.join(',').toStdString(), esperado);
        EXPECT_EQ(linha(kSemDestinatario), -1);
    }
    // The list's twelve and the detail's two of yesterday.
    EXPECT_EQ(chaves().size(), 14u);
    // Amounts as ",0.00"; the payer in words.
    const int r = linha(kPendenteHoje2);
    EXPECT_EQ(lista->DBGrid1->ViewText(r, "VALOR_TOTAL"), QStringLiteral("2.345,50"));
    EXPECT_EQ(lista->DBGrid1->ViewText(r, "PESO_FRETE"), QStringLiteral("8.300,00"));
    EXPECT_EQ(lista->DBGrid1->ViewText(r, "PAGO_PAGAR"), QStringLiteral("A Pagar"));
    ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", kPendenteHoje2));
    EXPECT_EQ(lista->Q_Fretes->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), QStringLiteral("6353"));
    // Another company's list, chosen in the box.
    ASSERT_TRUE(lista->DBLookupComboBox1->ChooseKey(2));
    EXPECT_TRUE(chaves().empty());
    EXPECT_TRUE(layout::Ok(*lista));
}

TEST_F(FretesCtrc, EditModeKeepsTheCallersCompanyDatesAndCondition) {
    const std::string nota = valorSql("SELECT min(sequencial_nota_saida) FROM velmo_mat.nota_saida WHERE codigo_empresa = 1"
                                      " AND sequencial_romaneio IS NOT NULL");
    const std::string romaneio = valorSql("SELECT sequencial_romaneio FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + nota);
    adminSql("UPDATE velmo_pec.frete_ctrc SET sequencial_nota_saida = " + nota + " WHERE id_frete_ctrc IN (97503, 97509)");
    lista = Form::Create<TF_Fretes_CTRC>(nullptr);
    const QDate de = hojeNoServidor().addDays(-20), ate = hojeNoServidor();
    lista->EditaRomaneio({.codigoEmpresa = 1, .de = de, .ate = ate, .sequencialRomaneio = std::stoll(romaneio)});
    lista->Show();
    EXPECT_TRUE(lista->editar_frete);
    EXPECT_EQ(lista->Empresa().toInt(), 1);
    EXPECT_EQ(lista->DataInicial->Date(), de);
    EXPECT_EQ(lista->DataFinal->Date(), ate);
    // Bill 97509 is of the load but outside the period.
    EXPECT_EQ(chaves(), (std::vector<long long>{kImpresso1}));
    EXPECT_EQ(lista->DBGrid1->ViewText(0, "SEQUENCIAL_ROMANEIO"), QString::fromStdString(romaneio));
    // The condition stays through the filters.
    lista->CheckBox_Impressos->Press();
    lista->CheckBox_Impressos->Press();
    EXPECT_EQ(chaves(), (std::vector<long long>{kImpresso1}));
}

TEST_F(FretesCtrc, ButtonsFollowTheStateTheEnvironmentAndTheRights) {
    enum { Exclui, Imprime, Visualiza, Cancelar, Liberar, Manifesto, ImprimeManifesto, Liberacao, N };
    const char* nomes[N] = {"Exclui", "Imprime", "Visualiza", "Cancelar", "Liberar", "Manifesto", "Imprime Manifesto", "Liberar p/"};
    const struct {
        const char* caso;
        long long frete;
        int liberado;
        const char* situacaoCte;
        int cte, ambiente;
        int semAlteracao, semExclusao, semInclusao;
        std::array<int, N> ligado;  // -1: keeps what it had (not checked)
        const char* liberacao;      // caption of the release button
    } casos[] = {
        {"pendente sem CT-e", kPendenteHoje, 0, "D", 0, 2, 0, 0, 0, {1, 1, 1, 0, 0, 0, 0, 1}, "Libera&r p/ Emissão"},
        {"impresso sem CT-e", kImpresso1, 0, "D", 0, 2, 0, 0, 0, {0, 0, 1, 1, 1, 1, 1, 1}, "Libera&r p/ Emissão"},
        {"cancelado sem CT-e", kCancelado3, 0, "D", 0, 2, 0, 0, 0, {0, 0, 1, 0, 1, 0, 0, 1}, "Libera&r p/ Emissão"},
        {"liberado autorizado", kImpresso1, 1, "A", 0, 2, 0, 0, 0, {0, 0, 1, 1, 1, 1, 1, 0}, "Libera&r p/ Alteração"},
        {"liberado em digitação", kImpresso1, 1, "D", 0, 2, 0, 0, 0, {0, 0, 1, 1, 1, 1, 1, 1}, "Libera&r p/ Alteração"},
        {"CT-e em homologação", kImpresso1, 1, "A", 1, 2, 0, 0, 0, {0, 0, 1, 1, 1, 1, 1, 1}, "Libera&r p/ Alteração"},
        {"CT-e em produção", kImpresso1, 0, "D", 1, 1, 0, 0, 0, {0, -1, 0, 0, 0, 0, 0, 1}, "Libera&r p/ Emissão"},
        {"pendente sem direito de excluir", kPendenteHoje, 0, "D", 0, 2, 0, 1, 0, {0, 1, 1, 0, 0, 0, 0, 1}, "Libera&r p/ Emissão"},
        // A manifest is opened with the right to include, its conference printed (and marked) with the right to change.
        {"impresso sem direito de alterar", kImpresso1, 0, "D", 0, 2, 1, 0, 0, {0, 0, 1, 0, 0, 1, 0, 0}, "Libera&r p/ Emissão"},
        {"impresso sem direito de incluir", kImpresso1, 0, "D", 0, 2, 0, 0, 1, {0, 0, 1, 1, 1, 0, 1, 1}, "Libera&r p/ Emissão"},
        {"impresso sem direito algum", kImpresso1, 0, "D", 0, 2, 1, 1, 1, {0, 0, 1, 0, 0, 0, 0, 0}, "Libera&r p/ Emissão"},
        {"pendente sem direito de alterar", kPendenteHoje, 0, "D", 0, 2, 1, 0, 0, {1, 0, 1, 0, 0, 0, 0, 0}, "Libera&r p/ Emissão"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        parametros(c.cte, c.ambiente);
        adminSql("UPDATE velmo_pec.frete_ctrc SET liberado = " + std::to_string(c.liberado) + ", situacao_cte = '" + c.situacaoCte +
                 "' WHERE id_frete_ctrc = " + std::to_string(c.frete));
        db().exec("CALL velmo.pkg_velmo__set_direitos(:i, :u, :d)", {{"i", c.semInclusao}, {"u", c.semAlteracao}, {"d", c.semExclusao}});
        abre();
        periodo(60);
        estados(true, true, true);
        ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", c.frete));
        SpeedButton* botoes[N] = {lista->B_Exclui, lista->B_Print, lista->B_Visualiza, lista->B_Cancela, lista->B_Libera,
                                  lista->SpeedButton1, lista->B_ImprimeManifesto, lista->B_LiberaEmissao};
        for (int b = 0; b < N; ++b)
            if (c.ligado[b] >= 0) {
                EXPECT_EQ(botoes[b]->isEnabled(), c.ligado[b] == 1) << nomes[b];
            }
        EXPECT_EQ(lista->B_LiberaEmissao->text(), QString::fromUtf8(c.liberacao));
        EXPECT_EQ(lista->B_LiberaEmissao->isVisibleTo(lista), c.cte == 1);
        EXPECT_EQ(lista->Exclui1->isEnabled(), lista->B_Exclui->isEnabled());
    }
}

TEST_F(FretesCtrc, RowsArePaintedByStateAndWhiteWhenSelected) {
    abre();
    periodo(60);
    estados(true, true, true);
    auto& g = *lista->DBGrid1;
    for (auto [id, cor] : {std::pair{kPendente5, QColor(Qt::blue)}, {kImpresso9, QColor(Qt::black)}, {kCancelado3, QColor(Qt::red)}}) {
        SCOPED_TRACE(id);
        const int rec = g.RecordOfViewRow(linha(id));
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(g.CellStyle(rec, col, false).Text, cor);
            EXPECT_EQ(g.CellStyle(rec, col, true).Text, QColor(Qt::white));
        }
    }
}

TEST_F(FretesCtrc, CancelCallsThePackagePerBillInSelectionOrderAndRefreshesOnce) {
    registraAlteracoes();
    abre();
    periodo(60);
    estados(false, true, false);
    int aberturas = 0;
    auto formato = lista->Q_Fretes->AfterOpen;
    lista->Q_Fretes->AfterOpen = [&](platform::db::DataSet& d) {
        ++aberturas;
        formato(d);
    };
    // No selection, or No to the question: nothing.
    lista->DBGrid1->View()->clearSelection();
    script.Expect("MessageDlg", "Deseja Realmente Cancelar o CTRC ???", int(mrYes));
    script.Expect("MessageDlg", "ATENÇÃO: É necessário selecionar o(s) frete(s) !", int(mrOk));
    lista->B_Cancela->Press();
    seleciona({kImpresso9, kImpresso1, kImpresso34});
    script.Expect("MessageDlg", "Deseja Realmente Cancelar o CTRC ???", int(mrNo));
    lista->B_Cancela->Press();
    EXPECT_EQ(valorSql("SELECT count(*) FROM public.t_chamadas"), "0");
    EXPECT_EQ(aberturas, 0);

    script.Expect("MessageDlg", "Deseja Realmente Cancelar o CTRC ???", int(mrYes));
    lista->B_Cancela->Press();
    EXPECT_EQ(valorSql("SELECT string_agg(id || situacao, ',' ORDER BY n) FROM public.t_chamadas"), "97507C,97503C,97509C");
    EXPECT_EQ(aberturas, 1);
    for (long long id : {kImpresso9, kImpresso1, kImpresso34}) {
        EXPECT_EQ(bill(id, "situacao, data_cancelamento IS NOT NULL, usuario_cancelamento = upper(session_user)"), "C|t|t");
        EXPECT_EQ(linha(id), -1);
    }
}

TEST_F(FretesCtrc, ACancelThatFailsOnTheSecondBillKeepsTheFirstCancelled) {
    recusaAlteracao(kImpresso1);
    abre();
    periodo(60);
    estados(false, true, true);
    seleciona({kImpresso9, kImpresso1, kImpresso34});
    script.Expect("MessageDlg", "Deseja Realmente Cancelar o CTRC ???", int(mrYes));
    QString erro;
    esperaErro(&erro);
    lista->B_Cancela->Press();
    EXPECT_TRUE(erro.contains("frete bloqueado")) << erro.toStdString();
    EXPECT_EQ(bill(kImpresso9, "situacao"), "C");
    EXPECT_EQ(bill(kImpresso1, "situacao"), "I");
    EXPECT_EQ(bill(kImpresso34, "situacao"), "I");
    // The list shows the first one cancelled.
    ASSERT_GE(linha(kImpresso9), 0);
    EXPECT_EQ(lista->DBGrid1->CellStyle(lista->DBGrid1->RecordOfViewRow(linha(kImpresso9)), 0, false).Text, QColor(Qt::red));
}

TEST_F(FretesCtrc, BackToPendingUndoesTheNotesAndShowsTheBillPendingAgain) {
    const std::string copia = valorSql("SELECT min(sequencial_nota_saida) FROM velmo_mat.nota_saida");
    adminSql("INSERT INTO velmo_mat.nota_saida SELECT (jsonb_populate_record(NULL::velmo_mat.nota_saida, to_jsonb(n) ||"
             " jsonb_build_object('sequencial_nota_saida', 997501, 'nota_saida', 997501))).* FROM velmo_mat.nota_saida n"
             " WHERE sequencial_nota_saida = " + copia + ";"
             "UPDATE velmo_pec.frete_ctrc SET sequencial_nota_saida_frete = 997501 WHERE id_frete_ctrc = 97504");
    abre();
    periodo(60);
    estados(true, true, false);
    // On a printed bill, with nothing picked.
    seleciona({kImpresso2});
    lista->DBGrid1->View()->clearSelection();
    script.Expect("MessageDlg", "ATENÇÃO: É necessário selecionar o(s) frete(s) !", int(mrOk));
    EXPECT_FALSE(lista->B_Libera->Press());  // refused
    seleciona({kImpresso2, kImpresso9});
    script.Expect("MessageDlg", "Deseja Voltar o Frete para a Situação Pendente ???", int(mrYes));
    lista->B_Libera->Press();
    for (long long id : {kImpresso2, kImpresso9})
        EXPECT_EQ(bill(id, "situacao, alterado, coalesce(sequencial_nota_saida_frete, 0), coalesce(sequencial_nota_entrada, 0)"),
                  "P|1|0|0");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 997501"), "0");
    const int r = linha(kImpresso2);
    ASSERT_GE(r, 0);
    EXPECT_EQ(lista->DBGrid1->CellStyle(lista->DBGrid1->RecordOfViewRow(r), 0, false).Text, QColor(Qt::blue));
}

TEST_F(FretesCtrc, DeleteOfThreeWhereTheSecondFailsKeepsTheFirstDeleted) {
    recusaAlteracao(kPendente5);
    abre();
    periodo(60);
    seleciona({kPendenteHoje, kPendente5, kPendente16});
    EXPECT_TRUE(lista->B_Exclui->isEnabled());
    script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
    QString erro;
    esperaErro(&erro);
    lista->B_Exclui->Press();
    EXPECT_TRUE(erro.contains("frete bloqueado")) << erro.toStdString();
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(id_frete_ctrc AS text), ',' ORDER BY id_frete_ctrc) FROM velmo_pec.frete_ctrc"
                       " WHERE id_frete_ctrc IN (97501, 97506, 97508)"),
              "97506,97508");
    EXPECT_EQ(linha(kPendenteHoje), -1);
    EXPECT_GE(linha(kPendente5), 0);
    EXPECT_GE(linha(kPendente16), 0);
    // No to the question deletes nothing.
    seleciona({kPendente16});
    script.Expect("MessageDlg", "Deseja excluir registro?", int(mrNo));
    lista->B_Exclui->Press();
    EXPECT_EQ(bill(kPendente16, "id_frete_ctrc"), "97508");
}

using fretestest::preencheFrete;

TEST_F(FretesCtrc, ASaveStopsOnTheFirstMissingFieldWithItsTextPageAndFocus) {
    const struct {
        const char* caso;
        int cte;
        std::vector<std::pair<const char*, QVariant>> troca;
        const char* texto;
        const char* pagina;  // null: no field is focused
        const char* foco;  // the focused field's name
    } casos[] = {
        {"sem número", 0, {{"NUMERO_CTRC", QVariant()}}, "É necessário Informar o número CTRC!", "&CTRC", "DBEdit_NumeroCTRC"},
        {"CT-e sem coleta", 1, {{"ID_CIDADE_COLETA", QVariant()}}, "É necessário Informar o Local de Coleta!", "Dados Adicionais",
         "DBEdit_CidadeColeta"},
        {"CT-e sem valor da fatura", 1, {{"TOTAL_FATURA", QVariant()}}, "É necessário Informar o Valor da Fatura!",
         "&Nota Fiscal Transportada", "DBEdit_TotalFatura"},
        {"CT-e sem situação do ICMS", 1, {{"SITUACAO_TRIBUTACAO_ICMS", QVariant()}},
         "É necessário Informar a Situação Tributária do ICMS!", "&CTRC", "DBEdit_SituacaoICMS"},
        {"CT-e com redução sem alíquota", 1, {{"SITUACAO_TRIBUTACAO_ICMS", 20}, {"ALIQUOTA_REDUCAO", 0}},
         "É necessário informar o campo Alíquota de Redução!", "&CTRC", "DBEdit_AliquotaReducao"},
        {"CT-e sem CFOP", 1, {{"CODIGO_NATUREZA_OPERACAO", QVariant()}}, "É necessário Informar o CFOP.", "&CTRC", "DBEdit_CFOP"},
        {"CT-e sem quem paga", 1, {{"QUEMPAGA", QVariant()}}, "É necessário Informar o campo Quem Paga do Frete!", "&CTRC",
         "RG_QuemPaga"},
        {"CT-e sem veículo", 1, {{"CODIGO_VEICULO", QVariant()}}, "É necessário Informar o campo Código Veículo!", "&CTRC",
         "DBEdit_Veiculo"},
        {"CT-e com situação inexistente", 1, {{"SITUACAO_TRIBUTACAO_ICMS", 99}}, "Situação Tributária ICMS inexistente !", "&CTRC",
         "DBEdit_SituacaoICMS"},
        {"CT-e com remetente 0", 1, {{"ID_ENTIDADE_REMETENTE", 0}}, "O campo Entidade do Remetente não foi informado!", "&CTRC",
         "DBEdit_Remetente"},
        {"sem CT-e sem coleta", 0, {{"ID_CIDADE_COLETA", QVariant()}}, "O campo Local de Coleta não foi informado!",
         "Dados Adicionais", "DBEdit_CidadeColeta"},
        {"sem destinatário", 0, {{"ID_ENTIDADE_DESTINATARIO", QVariant()}}, "O campo Entidade do Destinatário não foi informado!",
         "&CTRC", "DBEdit_Destinatario"},
        {"sem natureza da carga", 0, {{"ID_NATUREZA_CARGA", 0}}, "O campo Natureza Carga não foi informado!",
         "&Nota Fiscal Transportada", "DBEdit_NaturezaCarga"},
        {"sem entrega", 0, {{"ID_CIDADE_ENTREGA", QVariant()}}, "O campo Local de Entrega não foi informado!", "Dados Adicionais",
         "DBEdit_CidadeEntrega"},
        {"sem CFOP", 0, {{"CODIGO_NATUREZA_OPERACAO", QVariant()}}, "O campo CFOP não foi informado!", "&CTRC", "DBEdit_CFOP"},
        {"CFOP de entrada", 0, {{"CODIGO_NATUREZA_OPERACAO", "1353"}}, "Natureza de Operação inexistente !", "&CTRC", "DBEdit_CFOP"},
        {"CT-e com veículo sem RNTRC", 1, {{"CODIGO_VEICULO", 3}},
         "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!", nullptr, nullptr},
    };
    const std::string antes = valorSql("SELECT count(*) FROM velmo_pec.frete_ctrc");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        parametros(c.cte, 2);
        abre();
        script.ExpectModal("F_Fretes_CTRC_Detalhe", [&](Form& f) {
            auto& d = static_cast<TF_Fretes_CTRC_Detalhe&>(f);
            EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet_CTRC);
            auto& q = *lista->Q_Fretes;
            preencheFrete(q, hojeNoServidor());
            for (const auto& [campo, valor] : c.troca) q.FieldByName(campo).SetValue(valor);
            q.FieldByName("DATA_RETORNO").Clear();
            script.Expect("MessageDlg", QString::fromUtf8(c.texto), int(mrOk));
            d.B_Grava->Press();
            EXPECT_TRUE(q.Editing());
            if (c.pagina) {
                EXPECT_EQ(d.PageControl1->ActivePage()->Caption(), QString::fromUtf8(c.pagina));
                ASSERT_TRUE(d.ActiveControl());
                EXPECT_EQ(d.ActiveControl()->objectName(), QString::fromLatin1(c.foco));
            }
            // What the checks before the refusal set stays in the row.
            EXPECT_EQ(q.FieldByName("DATA_RETORNO").Value(), q.FieldByName("DATA_EMISSAO").Value());
            if (QString::fromUtf8(c.texto).startsWith("O campo") || QString::fromUtf8(c.texto).startsWith("Natureza")) {
                EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString(), QStringLiteral("CARGA PALETIZADA"));
                EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
            }
            q.Cancel();
            d.B_Sair->Press();
        });
        lista->B_Novo->Press();
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_pec.frete_ctrc"), antes);
}

TEST_F(FretesCtrc, ASavedBillTakesItsDefaultsAndAChangedOneItsUser) {
    adminSql("INSERT INTO velmo_ven.viagem_transportadora (id_viagem_transportadora, codigo_empresa, codigo_motorista, placa_veiculo)"
             " VALUES (9751, 1, 31, 'AXB3F21');"
             "UPDATE velmo_ven.categoria_pedido SET registro_70 = 1 WHERE sequencial_categoria_pedido ="
             " (SELECT min(sequencial_categoria_pedido) FROM velmo_ven.categoria_pedido);"
             "UPDATE velmo_ven.parametros SET categoria_frete_saida ="
             " (SELECT min(sequencial_categoria_pedido) FROM velmo_ven.categoria_pedido) WHERE codigo_empresa = 1");
    const char* kViagem = "Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ";
    const char* kSintegra = "A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada";
    abre();
    const std::string antes = valorSql("SELECT count(*) FROM velmo_pec.frete_ctrc");
    // No to either question saves nothing; Yes to both saves.
    const struct {
        const char* caso;
        int viagem, sintegra;  // answers; 0: not asked
    } casos[] = {{"não à viagem", mrNo, 0}, {"não ao Sintegra", mrYes, mrNo}, {"sim às duas", mrYes, mrYes}};
    QString chave;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        script.ExpectModal("F_Fretes_CTRC_Detalhe", [&](Form& f) {
            auto& d = static_cast<TF_Fretes_CTRC_Detalhe&>(f);
            auto& q = *lista->Q_Fretes;
            EXPECT_EQ(q.FieldByName("SITUACAO_CTE").AsString(), QStringLiteral("D"));
            EXPECT_EQ(q.FieldByName("NOTA_PROPRIA").AsInteger(), 1);
            preencheFrete(q, hojeNoServidor());
            q.FieldByName("ID_VIAGEM_TRANSPORTADORA").SetValue(9751);
            q.FieldByName("CODIGO_MOTORISTA").SetValue(32);
            q.FieldByName("PLACA").SetValue("AXB3F21");
            chave = q.FieldByName("ID_FRETE_CTRC").AsString();
            script.Expect("MessageDlg", QString::fromUtf8(kViagem), c.viagem);
            if (c.sintegra) script.Expect("MessageDlg", QString::fromUtf8(kSintegra), c.sintegra);
            d.B_Grava->Press();
            if (c.sintegra != mrYes) {
                EXPECT_TRUE(q.Editing());
                q.Cancel();
                d.B_Sair->Press();
            }
        });
        lista->B_Novo->Press();
        EXPECT_TRUE(script.Done());
        if (c.sintegra != mrYes) {
            EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_pec.frete_ctrc"), antes);
        }
    }
    const long long id = chave.toLongLong();
    ASSERT_GT(id, 0);
    // The return date is the emission's; the observation in capitals; the company of the box;
    // the database's state and creation; no change yet.
    EXPECT_EQ(bill(id, "codigo_empresa, situacao, situacao_cte, liberado, data_retorno = data_emissao, observacao,"
                       " codigo_natureza_operacao, coalesce(alterado, 0), coalesce(usuario_alteracao, '-'),"
                       " data_inclusao IS NOT NULL, usuario_inclusao = upper(session_user), valor_total"),
              "1|P|D|0|t|CARGA PALETIZADA|5353|0|-|t|t|0.00");

    // A change gets ALTERADO and the user.
    lista->SetActiveControl(lista->DBGrid1);
    ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", id));
    script.ExpectModal("F_Fretes_CTRC_Detalhe", [&](Form& f) {
        auto& d = static_cast<TF_Fretes_CTRC_Detalhe&>(f);
        lista->Q_Fretes->FieldByName("OBSERVACAO").SetValue("entrega agendada");
        lista->Q_Fretes->FieldByName("ID_VIAGEM_TRANSPORTADORA").Clear();
        script.Expect("MessageDlg", QString::fromUtf8(kSintegra), int(mrYes));
        d.B_Grava->Press();
    });
    lista->B_Altera->Press();
    EXPECT_EQ(bill(id, "observacao, alterado, usuario_alteracao = upper(session_user)"),
              "ENTREGA AGENDADA|1|t");
}
