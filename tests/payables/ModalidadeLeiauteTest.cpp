// The payment-modality screen laid out by paying bank and form of payment, a new line's favoured
// party, the save's refusals and the return-of-goods save, and the bank fields: the paying
// bank's exit, the favoured-account and slip banks, the Citibank branch and the searches.
#include <gtest/gtest.h>

#include <algorithm>

#include "payables/ModalidadeTeste.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"

namespace {

using namespace modalidadeteste;

// The line every case rewrites, on title 99601; the paying banks send electronic files.
const char kLinha[] = R"SQL(
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (1, 33, 41, 341, 356, 409, 745);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_indice)
VALUES (99681, 99601, 100.00, 1);
)SQL";

// The text a bank's fixed list shows for a code.
QString textoDaForma(int banco, const QString& codigo) {
    // The search does not stop at the first entry of the bank: if that one lacks the code, further
    // entries with the same bank number are tried. A code found in none of them, such as "99" for
    // bank 1, gives a null string, which poeLinha stores as NULL.
    for (const auto& aba : payables::modalidade::Abas())
        if (aba.banco == banco)
            for (const auto& f : aba.formas)
                if (codigo == QLatin1String(f.codigo)) return QString::fromUtf8(f.texto);
    return {};
}

class ModalidadeLeiaute : public ModalidadePagamento {
protected:
    // The base goes first, because the line is inserted on title 99601, which this class does not
    // create itself.
    void SetUp() override {
        ModalidadePagamento::SetUp();
        adminSql(kLinha);
    }
    // Line 99681 on a bank and form, with its stored columns.
    void poeLinha(int banco, const char* codigo, const std::string& mais = {}) {
        // The stored line carries the form's code together with its text, so the two agree when
        // the screen opens it.
        const QString texto = textoDaForma(banco, QString::fromLatin1(codigo));
        // mais is appended as further SET clauses and must therefore begin with a comma, as in ",
        // pagamento_fgts = 1".
        std::string sets = "codigo_banco_modalidade = " + std::to_string(banco) + ", modalidade_pagamento = '" + codigo +
                           "', descricao_modalidade = " + (texto.isEmpty() ? std::string("NULL") : "'" + texto.toStdString() + "'");
        // The columns every case starts from, unless the case sets them itself.
        for (const char* base : {"pagamento_fgts = 0", "finalidade_doc = '20'", "codigo_filial = NULL"}) {
            const std::string b = base;
            // A column may stand only once in a SET list, so a default gives way when the case
            // names that column. The search is for the name between a blank and " =": with ",
            // codigo_filial = '006'" the text " codigo_filial =" is found and the NULL default is
            // left out. A case must keep to that spacing.
            if (mais.find(" " + b.substr(0, b.find(' ')) + " =") == std::string::npos) sets += ", " + b;
        }
        adminSql("UPDATE velmo_fin.titulo_pagar_modalidade SET " + sets + mais + " WHERE id_titulo_pagar_modalidade = 99681");
    }
    // Shown on the window: on its page (or tab) the clerk sees, with that page shown.
    static bool mostrado(Tela& t, const char* nome) {
        QWidget* w = t.Componente<QWidget>(QString::fromLatin1(nome));
        // The failure is recorded here because the false returned below would by itself satisfy a
        // case that expects the control to be hidden; a misspelt name would then pass.
        EXPECT_NE(w, nullptr) << nome;
        if (!w) return false;
        // One hidden tab anywhere above the control is enough to put it out of the clerk's reach.
        // The control itself is left out of this check, so a page asked for by name is not judged
        // by its own tab.
        for (QWidget* p = w; p && p != &t; p = p->parentWidget())
            if (auto* aba = qobject_cast<TabSheet*>(p); aba && aba != w && !aba->TabVisible()) return false;
        // A control on a page that is merely not the current one is not visible to the window. The
        // fallback then asks the nearest page above whether the control would show there, which
        // separates a panel hidden by the screen from one that is just on another page. Without a
        // page above, the answer is false.
        return w->isVisibleTo(&t) || [&] {
            for (QWidget* p = w->parentWidget(); p && p != &t; p = p->parentWidget())
                if (auto* aba = qobject_cast<TabSheet*>(p)) return w->isVisibleTo(aba);
            return false;
        }();
    }
    static QStringList paginasVisiveis(Tela& t, const char* paginas) {
        // Goes by the tabs' visibility, not by which page is current, and keeps the order of the
        // page control. The lists are compared with their order, so a case must name its pages in
        // that order.
        QStringList v;
        for (TabSheet* p : t.Componente<PageControl>(QString::fromLatin1(paginas))->Pages())
            if (p->TabVisible()) v << p->objectName();
        return v;
    }
};

// A case: the line's bank, layout and form (with its FGTS flag), what the bank's page control
// shows, which controls the window shows or hides, which entries it enables or disables, the
// period caption and the purpose the line ends with.
struct Caso {
    int banco;
    // Written on bank 237 before the line is opened; nullptr leaves the layout as it is.
    const char* leiaute;
    const char* codigo;
    // Extra SET clauses for poeLinha, with their leading comma.
    std::string mais;
    const char* paginas;
    QStringList visiveis;
    const char* ativa;
    std::vector<const char*> mostrados, ocultos, ligados, desligados;
    // A radio group's name and the index of one of its items. Items are checked one by one because
    // a group can offer some and refuse others.
    std::vector<std::pair<const char*, int>> itensLigados, itensDesligados;
    // Left as {}, both pointers are null and no caption is checked.
    std::pair<const char*, const char*> rotulo;
    // poeLinha stores '20' beforehand, so a case that ends with "98", "30" or "01" shows that the
    // screen itself changed the purpose.
    const char* finalidade;
};

// Takes the one line through a table of banks and forms. Nothing is typed or saved: the layout
// must follow from opening the line alone.
TEST_F(ModalidadeLeiaute, EachBankAndFormShowsItsPagePanelsCaptionsAndEntries) {
    // The order of the cases counts, because pages keep their state from one showing to the next.
    // Form "99" of bank 1 expects TabTributoBB only because form "16" just before it left that
    // page, and form "31" of bank 237 still finds the TabDDA tab that form "30" showed. A case put
    // in between can change what these see.
    const Caso casos[] = {
        {1, nullptr, "11", ", pagamento_fgts = 1", "PageControl_TabBrasil", {"TabDupBancariaBB", "TabTributoBB"}, "TabDupBancariaBB",
         {"pnlFavorecidoBB", "ckPagFGTSBB", "pnlFGTSBB"}, {"TabTributoBB_Periodo", "TabTributoBB_OutrasEntidades"}, {}, {}, {}, {}, {}, "20"},
        {1, nullptr, "11", "", "PageControl_TabBrasil", {"TabDupBancariaBB"}, "TabDupBancariaBB", {"ckPagFGTSBB"}, {}, {}, {}, {}, {}, {},
         "98"},
        {1, nullptr, "16", "", "PageControl_TabBrasil", {"TabTributoBB"}, "TabTributoBB", {"TabTributoBB_Periodo", "TabTributoBB_OutrasEntidades"},
         {"pnlFavorecidoBB", "TabTributoBB_Receita", "pnlFGTSBB", "TabTributoBB_InscricaoEstadual"}, {}, {}, {}, {},
         {"TabTributoBB_EXERCICIO_Rotulo", "Exercício (DDMMAAAA)"}, "20"},
        // A form the bank does not list changes no page.
        {1, nullptr, "99", "", "PageControl_TabBrasil", {"TabTributoBB"}, "TabTributoBB", {}, {}, {}, {}, {}, {}, {}, "20"},
        {1, nullptr, "21", "", "PageControl_TabBrasil", {"TabTributoBB"}, "TabTributoBB", {"TabTributoBB_InscricaoEstadual"},
         {"TabTributoBB_OutrasEntidades"}, {}, {}, {}, {}, {"TabTributoBB_EXERCICIO_Rotulo", "Exercício (MMAAAA) / N° Parcela"}, "20"},
        {1, nullptr, "02", "", "PageControl_TabBrasil", {"TabCreditoCCBB"}, "TabCreditoCCBB", {"pnlDadosFavorecidoBB", "pnlTipoServPagBB"}, {},
         {"dbeCodBancoForn"}, {"dbAgFornBB", "dbCcFornBB", "dbDigCcFornBB"}, {{"rgTipoServicoBB", 0}}, {}, {}, "20"},
        {1, nullptr, "10", "", "PageControl_TabBrasil", {"TabCreditoCCBB"}, "TabCreditoCCBB", {}, {}, {}, {"dbeCodBancoForn", "dbAgFornBB"},
         {}, {}, {}, "20"},
        {1, nullptr, "04", "", "PageControl_TabBrasil", {"TabCreditoCCBB"}, "TabCreditoCCBB", {}, {"pnlTipoServPagBB"}, {"dbAgFornBB"}, {},
         {}, {}, {}, "30"},
        {1, nullptr, "05", "", "PageControl_TabBrasil", {"TabCreditoCCBB"}, "TabCreditoCCBB", {"pnlTipoServPagBB"}, {}, {}, {}, {},
         {{"rgTipoServicoBB", 0}}, {}, "20"},
        {356, nullptr, "16", "", "PageControl_TabReal", {"TabTributoReal"}, "TabTributoReal", {"TabTributoReal_TipoServico", "TabTributoReal_Periodo"},
         {"pnlFavorecidoReal", "TabTributoReal_Receita"}, {"TabTributoReal_NUMERO_REFERENCIA_TRIBUTO"}, {}, {}, {},
         {"TabTributoReal_EXERCICIO_Rotulo", "Exercício (\"DDMMAAAA\")"}, "20"},
        {356, nullptr, "17", "", "PageControl_TabReal", {"TabTributoReal"}, "TabTributoReal", {}, {}, {},
         {"TabTributoReal_NUMERO_REFERENCIA_TRIBUTO", "TabTributoReal_NUMERO_REFERENCIA_TRIBUTO_Rotulo"}, {}, {},
         {"TabTributoReal_EXERCICIO_Rotulo", "Exercício (\"MMAAAA\")"}, "20"},
        {356, nullptr, "27", "", "PageControl_TabReal", {"TabIpvaReal"}, "TabIpvaReal", {}, {"pnlParcelaIpvaReal"}, {}, {}, {}, {}, {}, "20"},
        {356, nullptr, "25", "", "PageControl_TabReal", {"TabIpvaReal"}, "TabIpvaReal", {"pnlParcelaIpvaReal"}, {}, {}, {}, {}, {}, {}, "20"},
        {356, nullptr, "01", "", "PageControl_TabReal", {"TabCreditoCCReal"}, "TabCreditoCCReal", {"pnlDadosFavorecidoReal"}, {}, {},
         {"dbeCodBancoFornReal", "psqBancoReal1"}, {}, {}, {}, "20"},
        {409, nullptr, "05", "", "PageControl_TabUnibanco", {"TabTributoUnb"}, "TabTributoUnb", {"pnlFavorecidoUnb", "TabTributoUnb_Receita"},
         {"pnlTipoDocumentoTribUnb", "TabTributoUnb_Parcela"}, {}, {"dbeReferenciaTributoUnb"}, {}, {},
         {"TabTributoUnb_EXERCICIO_Rotulo", "Exercício (AAAAMMDD)"}, "20"},
        {409, nullptr, "07", "", "PageControl_TabUnibanco", {"TabTributoUnb"}, "TabTributoUnb", {"pnlTipoDocumentoTribUnb"},
         {"TabTributoUnb_Receita"}, {"dbeReferenciaTributoUnb"}, {}, {}, {}, {"TabTributoUnb_EXERCICIO_Rotulo", "Exercício (AAAAMM)"}, "20"},
        {409, nullptr, "02", "", "PageControl_TabUnibanco", {"TabCreditoCCUnb"}, "TabCreditoCCUnb", {}, {}, {}, {},
         {{"rgTipoServicoUnb", 0}, {"rgTipoServicoUnb", 3}}, {{"rgTipoServicoUnb", 4}, {"rgCamaraCompensacaoUnb", 2}}, {}, "20"},
        {341, nullptr, "01", "", "PageControl_TabItau", {"TabCreditoCCItau"}, "TabCreditoCCItau", {"pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
         {}, {"TabCreditoCCItau_CONTA_CORRENTE_FORNECEDOR"}, {}, {{"rgTipoServicoItau", 1}, {"rgTipoServicoItau", 8}},
         {{"rgTipoServicoItau", 3}}, {}, "20"},
        {341, nullptr, "45", "", "PageControl_TabItau", {"TabCreditoCCItau", "tbPIX"}, "tbPIX", {}, {}, {"cxTipoChave", "memoChave"},
         {"memoQRCode"}, {}, {}, {}, "20"},
        {341, nullptr, "30", "", "PageControl_TabItau", {"TabDupBancariaItau"}, "TabDupBancariaItau", {"pnlPagadorItau"}, {}, {}, {},
         {{"rgTipoServicoDupItau", 0}}, {{"rgTipoServicoDupItau", 2}}, {}, "20"},
        {341, nullptr, "13", "", "PageControl_TabItau", {"TabDupBancariaItau"}, "TabDupBancariaItau", {}, {"pnlPagadorItau"}, {}, {}, {}, {},
         {}, "20"},
        {341, nullptr, "22", "", "PageControl_TabItau", {"TabTributoItau"}, "TabTributoItau",
         {"TabTributoItau_Honorario", "TabTributoItau_Parcela", "pnlFavorecidoItau"}, {"TabTributoItau_CodigoPagamento", "TabTributoItau_Receita"},
         {}, {}, {}, {}, {"TabTributoItau_EXERCICIO_Rotulo", "Exercício (MMAAAA)"}, "20"},
        {33, nullptr, "03", "", "PageControl_TabSantander", {"TabCreditoCCSantander"}, "TabCreditoCCSantander",
         {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander", "pnlObservacao"}, {}, {"dbeCodBancoFornSantander"}, {}, {}, {}, {}, "20"},
        {33, nullptr, "01", "", "PageControl_TabSantander", {"TabCreditoCCSantander"}, "TabCreditoCCSantander", {"pnlObservacao"},
         {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander"}, {}, {"dbeCodBancoFornSantander", "psqBancoSantander1"}, {}, {}, {}, "20"},
        {33, nullptr, "16", "", "PageControl_TabSantander", {"TabTributoSantander"}, "TabTributoSantander", {"TabTributoSantander_Periodo"},
         {"pnlObservacao", "pnlFavorecidoSantander"}, {}, {}, {}, {}, {"TabTributoSantander_EXERCICIO_Rotulo", "Exercício (\"DDMMAAAA\")"}, "20"},
        {33, nullptr, "11", "", "PageControl_TabSantander", {"TabContasTributosComCodigoBarrasSantander"}, "TabContasTributosComCodigoBarrasSantander",
         {}, {"pnlObservacao"}, {}, {}, {}, {}, {}, "98"},
        {237, "PAGFOR", "30", ", codigo_banco_fornecedor = 341", "PageControl2", {"TabDDA"}, "TabDDA", {"Panel14"}, {}, {}, {}, {}, {}, {},
         "20"},
        {237, "PAGFOR", "30", ", codigo_banco_fornecedor = 237", "PageControl2", {"TabDDA"}, "TabDDA", {}, {"Panel14"}, {}, {}, {}, {}, {},
         "20"},
        // The slip page opens active; the DDA page's tab stays as the line before left it.
        {237, "PAGFOR", "31", "", "PageControl2", {"TabSheet_terceiro", "TabDDA"}, "TabSheet_terceiro", {}, {}, {}, {}, {}, {}, {}, "20"},
        {237, "CNAB 240", "45", "", "PageControl_TabBradescoCNAB240", {"TabPix"}, "TabPix", {}, {}, {"cxDBRG_tipo_chave_pix", "DBM_chave_pix"},
         {"DBM_pix_qrcode"}, {}, {}, {}, "01"},
        {237, "CNAB 240", "16", "", "PageControl_TabBradescoCNAB240", {"TabTributoBradesco"}, "TabTributoBradesco",
         {"TabTributoBradesco_CodigoPagamento", "TabTributoBradesco_Referencia", "pnlFavorecidoBradesco"}, {"TabTributoBradesco_Honorario"}, {},
         {}, {{"rgTipoServicoBradesco", 3}}, {{"rgTipoServicoBradesco", 0}}, {"TabTributoBradesco_EXERCICIO_Rotulo", "Exercício (DDMMAAAA)"},
         "20"},
        {745, nullptr, "073", ", codigo_filial = '006'", "PageControl_TabCitibank", {"TabCreditoCCCtb"}, "TabCreditoCCCtb",
         {"pnlFilialCCCtb", "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"}, {}, {}, {}, {}, {}, {"lblFilialCitiBank", "RECIFE"}, "20"},
        {745, nullptr, "071", "", "PageControl_TabCitibank", {"TabCreditoCCCtb"}, "TabCreditoCCCtb", {"pnlFavorecidoCtb"}, {"pnlFilialCCCtb"},
         {}, {}, {}, {}, {"lblFilialCitiBank", ""}, "20"},
    };
    abreTitulo(99601, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(c.banco) + " " + (c.leiaute ? c.leiaute : "") + " " + c.codigo + c.mais);
            // Stays on bank 237 until another case rewrites it, which is why each case of that
            // bank gives its layout.
            if (c.leiaute) adminSql(std::string("UPDATE velmo_fin.banco SET leiaute_pagfor = '") + c.leiaute + "' WHERE codigo_banco = 237");
            poeLinha(c.banco, c.codigo, c.mais);
            abreLinha(99681, [&c](Tela& t) {
                EXPECT_EQ(paginasVisiveis(t, c.paginas), c.visiveis);
                // Checked apart from the visible tabs, since several may be showing: form 45 of
                // bank 341 shows two and must open on the second, tbPIX.
                EXPECT_EQ(t.Componente<PageControl>(QString::fromLatin1(c.paginas))->ActivePage()->objectName(), QString::fromLatin1(c.ativa));
                for (const char* n : c.mostrados) EXPECT_TRUE(mostrado(t, n)) << n;
                for (const char* n : c.ocultos) EXPECT_FALSE(mostrado(t, n)) << n;
                for (const char* n : c.ligados) EXPECT_TRUE(t.Componente<QWidget>(QString::fromLatin1(n))->isEnabled()) << n;
                for (const char* n : c.desligados) EXPECT_FALSE(t.Componente<QWidget>(QString::fromLatin1(n))->isEnabled()) << n;
                for (auto [g, i] : c.itensLigados) EXPECT_TRUE(t.Componente<RadioGroup>(QString::fromLatin1(g))->ItemEnabled(i)) << g << i;
                for (auto [g, i] : c.itensDesligados) EXPECT_FALSE(t.Componente<RadioGroup>(QString::fromLatin1(g))->ItemEnabled(i)) << g << i;
                if (c.rotulo.first) EXPECT_EQ(t.Componente<Label>(QString::fromLatin1(c.rotulo.first))->text(), QString::fromUtf8(c.rotulo.second));
                // Opening the line is enough to change the purpose. Form 11 of bank 1 turns '20'
                // into "98", but with pagamento_fgts = 1 it stays "20".
                EXPECT_EQ(valor(t, "FINALIDADE_DOC"), QString::fromLatin1(c.finalidade));
            });
        }
        // Santander captions its pages with the chosen form.
        poeLinha(33, "16");
        abreLinha(99681, [](Tela& t) {
            EXPECT_EQ(t.Componente<TabSheet>(QStringLiteral("TabTributoSantander"))->Caption(),
                      QStringLiteral("Tributos e Impostos SEM código de barras - Tributo - DARF Normal"));
            // The outer page control must have turned to the bank's tab as well; the cases above
            // look only at the inner one.
            EXPECT_EQ(t.PageControl1->currentWidget()->objectName(), QStringLiteral("TabSantander"));
        });
    });
}

// Uses two titles. On 99602 the favoured party is someone other than the supplier whose defaults
// come first, so the test can tell whose data ended up on the line; on 99601 it is the supplier
// himself, who must then also fill the drawer's fields.
TEST_F(ModalidadeLeiaute, ANewLineTakesTheTitlesFavouredPartyAndLosesWhatItsBankHides) {
    // The two documents differ, so a wrong source shows up in the values. The account is active
    // and belongs to entity 99602; its bank 33, account 778899 and branch digit 1 are what the new
    // line must take over.
    adminSql("UPDATE velmo_mat.fornecedor SET cgc = '11222333000181' WHERE codigo_fornecedor = 99601;"
             "UPDATE velmo_mat.fornecedor SET cgc = '12345678909' WHERE codigo_fornecedor = 99602;"
             "INSERT INTO velmo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, "
             "digito_agencia, conta, digito_conta, ativa) VALUES (99682, 99602, 33, '0456', '1', '778899', '3', 1)");
    abreTitulo(99602, [&] {
        novaLinha([](Tela& t) {
            // The supplier's defaults came first; the favoured party's replace them.
            EXPECT_EQ(valor(t, "RAZAO_SOCIAL_FAVORECIDO"), "Favorecido");
            EXPECT_EQ(valor(t, "TIPO_PESSOA_FAVORECIDO"), "F");
            EXPECT_EQ(valor(t, "CNPJ_CPF_FAVORECIDO"), "12345678909");
            EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), "33");
            EXPECT_EQ(valor(t, "CONTA_CORRENTE_FORNECEDOR"), "778899");
            EXPECT_EQ(valor(t, "DIGITO_AGENCIA_FORNECEDOR"), "1");
            // A Banco do Brasil tax form hides the favoured party: its name and document go again.
            t.MainTable->FieldByName("MODALIDADE_PAGAMENTO").SetValue(QStringLiteral("16"));
            // The form is set first and the bank typed after it, because leaving the bank field is
            // what lays out the page, and that goes by both values.
            t.SetActiveControl(t.DBEdit2);
            t.DBEdit2->TypeText(QStringLiteral("1"));
            // True means that the focus was allowed to move, so the bank was accepted on exit.
            EXPECT_TRUE(t.SetActiveControl(t.Componente<QWidget>(QStringLiteral("TabTributoBB_EXERCICIO"))));
            // The three fields are emptied together with the panel that shows them, so the line
            // does not keep data that the clerk can no longer see.
            EXPECT_EQ(valor(t, "RAZAO_SOCIAL_FAVORECIDO"), "");
            EXPECT_EQ(valor(t, "CNPJ_CPF_FAVORECIDO"), "");
            EXPECT_EQ(valor(t, "TIPO_PESSOA_FAVORECIDO"), "");
            EXPECT_FALSE(t.Componente<QWidget>(QStringLiteral("pnlFavorecidoBB"))->isVisibleTo(&t));
        });
        // Itaú gives a new line its payer, the paying company, and its drawer, the favoured party.
        adminSql("UPDATE velmo_fis.empresa SET cgc = '01234567000189', tipo_pessoa = 'J' WHERE codigo_empresa = 1");
    });
    abreTitulo(99601, [&] {
        // The typed bank 341 has a page with payer and drawer entries, and leaving the field must
        // fill both.
        novaLinha([](Tela& t) {
            t.SetActiveControl(t.DBEdit2);
            t.DBEdit2->TypeText(QStringLiteral("341"));
            t.SetActiveControl(t.Componente<QWidget>(QStringLiteral("TabItau_RAZAO_SOCIAL_FAVORECIDO")));
            EXPECT_EQ(valor(t, "RAZAO_SOCIAL_FAVORECIDO"), QStringLiteral("Fornecedor Poupança"));
            // The drawer repeats the favoured party: the same name, and the document given to
            // supplier 99601 at the start of the test.
            EXPECT_EQ(valor(t, "RAZAO_SOCIAL_SACADOR"), QStringLiteral("Fornecedor Poupança"));
            EXPECT_EQ(valor(t, "CNPJ_CPF_SACADOR"), "11222333000181");
            EXPECT_EQ(valor(t, "CNPJ_CPF_PAGADOR"), "01234567000189");
            EXPECT_EQ(valor(t, "TIPO_PESSOA_PAGADOR"), "J");
            // Only checked for being filled, since the test sets the company's document and person
            // type but not its name.
            EXPECT_FALSE(valor(t, "RAZAO_SOCIAL_PAGADOR").isEmpty());
        });
    });
}

// Sends one line through accepted and refused saves and compares both the screen and the stored
// columns, so a refusal has to leave the database untouched and the line open for correction.
TEST_F(ModalidadeLeiaute, BanrisulRefusesPixOutsideItsFormAndAPixTransferWithoutKind) {
    struct CasoBanrisul {
        const char* nome;
        const char* codigo;
        // An index into the radio group, or -1 to leave that group alone.
        int camara, tipo;
        const char* chave;
        const char* mensagem;  // nullptr: saved
    };
    const CasoBanrisul casos[] = {
        // The click refuses it first and leaves it on screen; the save refuses it again.
        {"PIX clearing on a credit", "01", 2, -1, "", "Somente é permitido PIX para Forma de Lançamento"},
        // The PIX transfer and the DOC take their clearing from the form: "009", "700".
        {"PIX without kind", "45", -1, -1, "", "obrigatório o campo \"Tipo PIX\""},
        {"e-mail kind without key", "45", -1, 1, "  ", "obrigatório o campo \"CHAVE PIX\""},
        {"the account itself", "45", -1, 4, "", nullptr},
        {"a DOC", "03", -1, -1, "", nullptr},
    };
    // The supplier's own key would fill an empty line's.
    adminSql("UPDATE velmo_mat.fornecedor SET tipo_chave = NULL, chave_pix = NULL WHERE codigo_fornecedor = 99601");
    abreTitulo(99601, [&] {
        for (const CasoBanrisul& c : casos) {
            SCOPED_TRACE(c.nome);
            // The columns are cleared for each case, so a clearing code or a key kind stored
            // earlier cannot help a later case through.
            poeLinha(41, c.codigo, ", codigo_compensacao = NULL, tipo_chave = NULL, chave_pix = NULL");
            bool fechou = false;
            abreLinha(99681, [&](Tela& t) {
                // This entry is for the save's refusal; it has to be in the script before B_Grava
                // is pressed.
                if (c.mensagem) script.Expect("MessageBox", QString::fromUtf8(c.mensagem), IDOK);
                auto* camara = t.Componente<RadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
                if (c.camara >= 0) {
                    // A case that clicks meets the message twice, once from Choose and once from
                    // the save. Both entries carry the same text, so it does not matter which is
                    // used up first.
                    script.Expect("MessageBox", QString::fromUtf8(c.mensagem), IDOK);
                    EXPECT_FALSE(camara->Choose(c.camara));
                    // The refusal does not undo the choice. The refused option stays selected, and
                    // so the save needs a check of its own.
                    EXPECT_EQ(camara->ItemIndex(), c.camara);
                }
                if (c.tipo >= 0) EXPECT_TRUE(t.Componente<RadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"))->Choose(c.tipo));
                // The "  " of the e-mail case shows that a key of blanks alone counts as missing.
                t.Componente<DBMemo>(QStringLiteral("edt_Banrisul_chave_pix"))->setPlainText(QString::fromLatin1(c.chave));
                t.B_Grava->Press();
                // A successful save closes the screen, so its visibility just after Press tells a
                // saved line from a refused one.
                fechou = !t.isVisible();
                if (c.mensagem) {
                    EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Opção Não Disponível ::."));
                    EXPECT_EQ(script.shown.back().icon, "information");
                    // The line must still be in edit, or the clerk could not correct the field and
                    // save again.
                    EXPECT_TRUE(t.MainTable->Editing());
                }
            });
            EXPECT_EQ(fechou, c.mensagem == nullptr);
            // COALESCE turns an empty column into "-", so the two columns always give one
            // comparable text instead of a null.
            const std::string gravado = valorSql("SELECT COALESCE(codigo_compensacao, '-') || '|' || COALESCE(tipo_chave, '-') FROM "
                                                 "velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99681");
            // A refusal must leave "-|-", even where a clearing option was chosen on the screen. A
            // saved form 45 with option 4 gives "009|05", and a saved form 03 gives "700|-": its
            // clearing code was never clicked, and it has no key kind.
            EXPECT_EQ(gravado, c.mensagem ? "-|-" : QLatin1String(c.codigo) == QLatin1String("45") ? "009|05" : "700|-");
        }
    });
}

// Follows one screen through a failed save and a second, good one. The failure must leave the
// table in a state from which the clerk can go on without opening the line again.
TEST_F(ModalidadeLeiaute, TheReturnOfGoodsSaveLeavesTheLineInEditWhenItFails) {
    poeLinha(1, "01");
    abreTitulo(99601, [&] {
        // This test does not go through abreLinha: the screen is opened by the detail window's own
        // button, so the line must be chosen and the tab brought forward by hand.
        auto* d = lista->Detalhe;
        ASSERT_TRUE(escolheLinha(99681));
        // Set inside the modal screen and checked after it has closed. Both start false, so a
        // screen that did not open would fail the test.
        bool emEdicao = false, fechou = false;
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](Form& f) {
            auto& t = static_cast<Tela&>(f);
            // A paying bank the registry does not hold cannot be stored.
            t.SetActiveControl(t.DBEdit2);
            // The failure wanted here is that of the store, shown in F_Erro, and not the
            // MessageDlg given on leaving the bank field. The focus is therefore not moved off the
            // field before the save.
            t.DBEdit2->TypeText(QStringLiteral("99999"));
            // The error window opens inside the Press below, so its handler must be queued first.
            script.ExpectModal("F_Erro", [](Form& e) { static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press(); });
            t.B_Grava->Press();
            // Taken right after the failure. Only in Edit can the second bank be typed and saved
            // on the same line.
            emEdicao = t.MainTable->State() == platform::db::DataSetState::Edit;
            t.SetActiveControl(t.DBEdit2);
            t.DBEdit2->TypeText(QStringLiteral("341"));
            t.B_Grava->Press();
            fechou = !t.isVisible();
        });
        ASSERT_TRUE(testes::clicaAba(d->TabSheet4));  // the clerk opens the tab
        // Opens the modal screen, so the whole scripted exchange has run by the time this returns.
        d->SpeedButton2->Press();
        EXPECT_TRUE(emEdicao);
        EXPECT_TRUE(fechou);
        // Only the second bank reached the table, so nothing of 99999 was kept.
        EXPECT_EQ(valorSql("SELECT codigo_banco_modalidade FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 99681"),
                  "341");
    }, 1);
}

// Types bank codes over a stored bank and leaves the field, checking the message, the focus and
// the tabs that remain.
TEST_F(ModalidadeLeiaute, ThePayingBankNeedsElectronicFilesAndALayout) {
    // Each refused bank lacks one thing: 104 has no electronic files, 756 has them but no layout.
    // Bank 237 has both and is the counterpart that must pass.
    adminSql("UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = NULL WHERE codigo_banco = 104;"
             "UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = NULL WHERE codigo_banco = 756;"
             "UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
    struct CasoBanco {
        const char* digitado;
        bool recusa;
        QStringList abas;
    };
    // An empty code and "0" both count as no bank: the focus may leave, nothing is said and no
    // bank's tab is shown.
    const CasoBanco casos[] = {{"104", true, {}}, {"756", true, {}}, {"237", false, {"TabBradescoCNAB240"}}, {"", false, {}}, {"0", false, {}}};
    poeLinha(1, "01");
    abreTitulo(99601, [&] {
        for (const CasoBanco& c : casos) {
            SCOPED_TRACE(c.digitado);
            // Nothing is saved, so each case starts again from the stored bank 1, and the tabs
            // seen after the exit follow from the typed code.
            abreLinha(99681, [&c, this](Tela& t) {
                if (c.recusa) script.Expect("MessageDlg", QStringLiteral("Banco não Localizado! Por favor, verifique!"), int(mrOk));
                t.SetActiveControl(t.DBEdit2);
                t.DBEdit2->TypeText(QString::fromLatin1(c.digitado));
                // An entry on the page of the stored bank, reachable when the move begins. The
                // exit of DBEdit2 decides whether the move stands.
                const bool saiu = t.SetActiveControl(t.Componente<QWidget>(QStringLiteral("TabBrasil_VALOR")));
                EXPECT_EQ(saiu, !c.recusa);
                EXPECT_EQ(t.ActiveControl() == t.DBEdit2, c.recusa);
                // A refused bank also loses the tabs: the page of bank 1 does not stay up beside a
                // code that was not accepted.
                EXPECT_EQ(abasVisiveis(t), c.abas);
                // The first character is enough to pick out 237, as the other accepted codes are
                // "0" and the empty text, whose first character is the terminator.
                if (!c.recusa && *c.digitado == '2') {
                    EXPECT_EQ(t.leiaute_pagfor, "CNAB 240");
                }
            });
        }
    });
}

// Checks the order in which the supplier's bank is looked for when the paying bank is left, by
// taking away one source per case. A new line is tried last and follows a different rule.
TEST_F(ModalidadeLeiaute, TheSuppliersAccountBankFollowsTheStoredLineThenTheSupplierThenItsEntity) {
    // The inactive account has the lower id, so a lookup that ignored ativa and took the first row
    // would give 104 instead of 237.
    adminSql("INSERT INTO velmo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, conta, ativa) "
             "VALUES (99683, 99601, 104, '1', '2', 0), (99684, 99601, 237, '1', '2', 1)");
    struct CasoConta {
        const char* nome;
        const char* guardado;     // the stored line's bank
        const char* fornecedor;   // the supplier's
        const char* digitado;     // typed on the line before the paying bank
        const char* esperado;
    };
    // In the first case the supplier's and the typed bank are both 341, so 33 can only come from
    // the stored line. The others empty the stored column and then the supplier's, until only the
    // entity's account is left.
    const CasoConta casos[] = {
        {"the stored line's", "33", "341", "341", "33"},
        {"the supplier's", "NULL", "341", "", "341"},
        {"its entity's active account", "NULL", "NULL", "", "237"},
    };
    abreTitulo(99601, [&] {
        for (const CasoConta& c : casos) {
            SCOPED_TRACE(c.nome);
            // The column is not among poeLinha's defaults, so each case must write it, NULL
            // included, or it would keep the value of the case before.
            poeLinha(1, "01", std::string(", codigo_banco_fornecedor = ") + c.guardado);
            adminSql(std::string("UPDATE velmo_mat.fornecedor SET codigo_banco = ") + c.fornecedor + " WHERE codigo_fornecedor = 99601");
            abreLinha(99681, [&c](Tela& t) {
                // What is on the screen must not win on a stored line: the 341 entered here has to
                // give way to the stored 33.
                t.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(QString::fromLatin1(c.digitado));
                t.SetActiveControl(t.DBEdit2);
                t.DBEdit2->TypeText(QStringLiteral("341"));
                t.SetActiveControl(t.Componente<QWidget>(QStringLiteral("TabItau_VALOR")));
                EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), QString::fromLatin1(c.esperado));
                // The bank's name must have come along with its code; which name it is does not
                // matter here.
                EXPECT_EQ(valor(t, "BANCO_CREDITO").isEmpty(), false);
            });
        }
        // A new line keeps a bank already entered.
        adminSql("UPDATE velmo_mat.fornecedor SET codigo_banco = 341 WHERE codigo_fornecedor = 99601");
        novaLinha([this](Tela& t) {
            // A new line has no stored bank to go back to, so the 33 entered here must hold
            // against the supplier's 341.
            t.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(33);
            t.SetActiveControl(t.DBEdit2);
            t.DBEdit2->TypeText(QStringLiteral("1"));
            t.SetActiveControl(t.Componente<QWidget>(QStringLiteral("TabBrasil_VALOR")));
            EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), "33");
            // The expected name is read from the registry, so the check does not depend on how the
            // bank's name is written there.
            EXPECT_EQ(valor(t, "BANCO_CREDITO").toStdString(), valorSql("SELECT nome FROM velmo_fin.banco WHERE codigo_banco = 33"));
        });
    });
}

// Goes through bank fields that behave differently on exit: one that insists on a known bank, one
// that affects the clearing code, one that chooses the slip's type, and the branch field, which
// accepts anything.
TEST_F(ModalidadeLeiaute, BankFieldsNameTheBankRefuseAnUnknownOneAndGiveASlipItsBanksType) {
    // Bank 237 gets one default type and one that is not; the type added for 104 is not a default.
    // Type 99682 serves below as the one the user picked.
    adminSql("INSERT INTO velmo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES "
             "(99681, 237, 'Bradesco padrão', 1), (99682, 237, 'Bradesco outro', 0), (99683, 104, 'Caixa', 0)");
    // Strict: empty passes, unknown keeps the focus and clears the name, known names it.
    poeLinha(41, "01");
    abreTitulo(99601, [&] {
        struct CasoEstrito {
            const char* digitado;
            bool recusa;
            const char* nome;
        };
        for (const CasoEstrito& c : {CasoEstrito{"", false, ""}, CasoEstrito{"998", true, ""}, CasoEstrito{"237", false, "Banco Bradesco S.A."}}) {
            SCOPED_TRACE(c.digitado);
            abreLinha(99681, [&c, this](Tela& t) {
                if (c.recusa) script.Expect("MessageDlg", QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"), int(mrOk));
                auto* e = t.Componente<DBEdit>(QStringLiteral("edtBanrisulBancoFornecedor"));
                t.SetActiveControl(e);
                // A marker that tells "left alone" from "cleared": after an empty code it is still
                // "antes", after 998 the field is empty, and after 237 it holds the bank's name.
                t.MainTable->FieldByName("BANCO_CREDITO").SetValue(QStringLiteral("antes"));
                e->TypeText(QString::fromLatin1(c.digitado));
                EXPECT_EQ(t.SetActiveControl(t.DBEdit2), !c.recusa);
                EXPECT_EQ(t.ActiveControl() == e, c.recusa);
                EXPECT_EQ(valor(t, "BANCO_CREDITO"), *c.digitado ? QString::fromUtf8(c.nome) : QStringLiteral("antes"));
            });
        }
        // Banco do Brasil's own bank leaves no clearing code.
        for (auto [banco, camara] : {std::pair{"1", ""}, {"237", "018"}}) {
            // '018' is stored in both rounds, so an empty field after bank 1 can only be the work
            // of the exit, while with 237 the code must survive it.
            poeLinha(1, "03", ", codigo_compensacao = '018'");
            // The names are captured with initialisers because C++17 does not let a lambda capture
            // a structured binding directly.
            abreLinha(99681, [banco = banco, camara = camara](Tela& t) {
                auto* e = t.Componente<DBEdit>(QStringLiteral("dbeCodBancoForn"));
                t.SetActiveControl(e);
                e->TypeText(QString::fromLatin1(banco));
                t.SetActiveControl(t.DBEdit2);
                EXPECT_EQ(valor(t, "CODIGO_COMPENSACAO"), QString::fromLatin1(camara)) << banco;
            });
        }
        // A slip of another bank takes that bank's default type; the same bank again keeps the
        // user's; a bank without a default keeps what there is.
        poeLinha(1, "31", ", codigo_banco_fornecedor = 341, id_tipo_codbar = 5");
        // Asked from the database with min(), because bank 237 may have other default types
        // besides the one inserted above.
        const QString padrao = QString::fromStdString(valorSql(
            "SELECT min(id_tipo_codbar) FROM velmo_fin.tipo_codbar WHERE codigo_banco = 237 AND codigo_barra_padrao = 1"));
        abreLinha(99681, [&padrao](Tela& t) {
            auto* e = t.Componente<DBEdit>(QStringLiteral("dbtCodBancoFornBB"));
            // One visit to the field: enter, type, leave. The visits below share one showing and
            // build on each other, so their order matters.
            const auto sai = [&](const char* banco) {
                t.SetActiveControl(e);
                e->TypeText(QString::fromLatin1(banco));
                t.SetActiveControl(t.DBEdit2);
            };
            // The stored slip is of bank 341 with type 5, so this is a change of bank and the type
            // must be replaced.
            sai("237");
            EXPECT_EQ(valor(t, "ID_TIPO_CODBAR"), padrao);
            EXPECT_EQ(t.Componente<Label>(QStringLiteral("lblBancoForn"))->text(), QStringLiteral("Banco Bradesco S.A."));
            // The user's own choice, another type of the same bank. Typing 237 over 237 must not
            // be taken as a change, or the default would overwrite it.
            t.MainTable->FieldByName("ID_TIPO_CODBAR").SetValue(99682);
            sai("237");
            EXPECT_EQ(valor(t, "ID_TIPO_CODBAR"), "99682");
            sai("104");
            EXPECT_EQ(valor(t, "ID_TIPO_CODBAR"), "99682");
            // The remembered bank follows the last exit even when the type was left as it was.
            EXPECT_EQ(t.NovoCodBanco, 104);
        });
        // The Citibank branch names its city; an unknown one nothing.
        poeLinha(745, "073");
        abreLinha(99681, [](Tela& t) {
            auto* e = t.Componente<DBEdit>(QStringLiteral("dbeFilialCitiBank"));
            // The order shows the clearing: "999" comes after a known branch, so the empty label
            // means that CURITUBA was taken away. The last entry is looked up like any other text,
            // quote included, and finds no branch.
            for (auto [filial, cidade] : {std::pair{"006", "RECIFE"}, {"010", "CURITUBA"}, {"999", ""}, {"' OR 1=1 --", ""}}) {
                t.SetActiveControl(e);
                e->TypeText(QString::fromLatin1(filial));
                t.SetActiveControl(t.DBEdit2);
                EXPECT_EQ(t.Componente<Label>(QStringLiteral("lblFilialCitiBank"))->text(), QString::fromLatin1(cidade)) << filial;
            }
        });
    });
}

// A search must act like typing the code and leaving the field, or not act at all. The code and
// the label are checked together, since the label is filled only when the exit has run.
TEST_F(ModalidadeLeiaute, ABankSearchWritesTheChosenBankAndRunsItsExitACancelledOneNothing) {
    poeLinha(1, "31", ", codigo_banco_fornecedor = 341");
    abreTitulo(99601, [&] {
        struct CasoPesquisa {
            const char* nome;
            const char* texto;  // nullptr: cancelled
            const char* banco;
            const char* rotulo;
        };
        for (const CasoPesquisa& c : {CasoPesquisa{"cancelled", nullptr, "341", ""}, CasoPesquisa{"by name", "brades", "237", "Banco Bradesco S.A."}}) {
            SCOPED_TRACE(c.nome);
            abreLinha(99681, [&](Tela& t) {
                // The search window opens inside the Press below, so its handler is queued first.
                script.ExpectModal("F_PesquisaGlobal", [&c](Form& f) {
                    auto& d = static_cast<velmo::TF_PesquisaGlobal&>(f);
                    // The comma with void() gives the expression the type void, so the handler can
                    // press and leave in one statement whatever Press returns.
                    if (!c.texto) return d.B_Cancela->Press(), void();
                    d.Word_Search->TypeText(QString::fromLatin1(c.texto));
                    d.B_Pesquisa->Press();
                    // The text must narrow the list to a single bank, so that OK can take no
                    // other.
                    EXPECT_EQ(d.Query->RecordCount(), 1);
                    d.B_OK->Press();
                });
                t.Componente<SpeedButton>(QStringLiteral("psqBancoBB"))->Press();
                EXPECT_EQ(valor(t, "CODIGO_BANCO_FORNECEDOR"), QString::fromLatin1(c.banco));
                // After a cancelled search the code is still 341 and the label is empty, which
                // shows that the exit did not run. After the search by name both belong to 237.
                EXPECT_EQ(t.Componente<Label>(QStringLiteral("lblBancoForn"))->text(), QString::fromUtf8(c.rotulo));
            });
        }
        // F3 in the paying bank searches only banks with electronic payment files.
        const int comRemessa = std::stoi(valorSql("SELECT count(*) FROM velmo_fin.banco WHERE remessa_pagamento_eletronico IS NOT NULL"));
        abreLinha(99681, [&](Tela& t) {
            // No search can find -1 records, so a window that did not open fails the comparison.
            int achados = -1;
            script.ExpectModal("F_PesquisaGlobal", [&achados](Form& f) {
                auto& d = static_cast<velmo::TF_PesquisaGlobal&>(f);
                // Read without pressing B_Pesquisa: the window must open with its list already
                // filled and restricted.
                achados = d.Query->RecordCount();
                d.B_Cancela->Press();
            });
            t.SetActiveControl(t.DBEdit2);
            t.PressKey(Qt::Key_F3);
            EXPECT_EQ(achados, comRemessa);
            // The search was cancelled, so the stored paying bank stays.
            EXPECT_EQ(valor(t, "CODIGO_BANCO_MODALIDADE"), "1");
        });
    });
}

}  // namespace

namespace {

using namespace payables::modalidade;

// Every control the screen's rule tables name, with the table that names it. A misspelt name
// would switch its rule off without a word; here it fails, and so does the routine applying it.
std::vector<std::pair<std::string, QString>> nomesDasTabelas() {
    // Gathers the names as pairs of table and control. A control named by several tables appears
    // once for each, so a failure leads to the entry that is wrong.
    std::vector<std::pair<std::string, QString>> n;
    // Null and empty both mean that an entry has no such control, so neither is collected.
    const auto poe = [&n](const std::string& tabela, const char* nome) {
        if (nome && *nome) n.emplace_back(tabela, QString::fromUtf8(nome));
    };
    for (const AbaBanco& a : Abas()) {
        const std::string t = std::string("Abas/") + a.nome;
        for (const char* x : {a.nome, a.seletor, a.paginas}) poe(t, x);
        for (const Pagina& p : a.internas) {
            for (const char* x : {p.nome, p.editBarra, p.grupoLayout, p.rotuloBarra, p.grupoContas, p.pesquisaBanco, p.boleto.pesquisa,
                                  p.boleto.rotulo, p.boleto.cadastro})
                poe(t + "/" + p.nome, x);
            for (const auto& [coluna, nome] : p.nomes) poe(t + "/" + p.nome + "/nomes", nome);
            // The table holds only the panel's short name; NomePainel builds the full one from the
            // page, and that is what has to exist on the screen. An entry without a panel must
            // hold an empty text and not null, as the pointer is read here.
            for (const Controle& c : p.controles)
                if (*c.painel) n.emplace_back(t + "/" + p.nome + "/painel", NomePainel(&p, QString::fromUtf8(p.nome), c.painel));
        }
    }
    for (const LeiauteBanco& b : LeiautesBanco()) {
        const std::string t = "LeiautesBanco/" + std::to_string(b.banco);
        for (const char* x : {b.aba, b.paginas, b.favorecido, b.dados, b.tributo, b.grupoBoleto, b.pixTipo, b.pixChave, b.pixQr, b.pixServico})
            poe(t, x);
        for (const char* x : b.abas) poe(t + "/abas", x);
        // These panels are named after the bank's tax page, so without such a page there is no
        // name to build.
        if (*b.tributo)
            for (Painel p : b.paineis)
                n.emplace_back(t + "/paineis", NomePainel(PaginaDe(QString::fromUtf8(b.tributo)), QString::fromUtf8(b.tributo), TipoPainel(p)));
        for (const LinhaLeiaute& l : b.linhas) {
            const std::string tl = t + "/" + l.codigos;
            poe(tl, l.aba);
            // Goes over the three lists by pointer, without copying them. The names to be hidden
            // matter as much as those to be shown: a misspelt one would leave its control in view.
            for (const auto* lista : {&l.mostra, &l.oculta, &l.abasOcultas})
                for (const char* x : *lista) poe(tl, x);
        }
        for (const Habilitacao& h : b.habilitacoes) poe(t + "/habilitacoes", h.controle);
    }
    for (const RegrasFormas& r : RegrasFormasLancamento())
        for (const char* x : {r.seletor, r.paginaOculta, r.paginaPix, r.grupoPix}) poe(std::string("RegrasFormas/") + r.seletor, x);
    // The label ends in the bank's number, so a failure tells the bank and the control but not
    // which column of the rule holds it.
    for (const RegrasLista& r : RegrasListas()) {
        const std::string t = "RegrasListas/" + std::to_string(r.banco);
        for (const char* x : {r.seletor, r.editBarra, r.rotuloBanco, r.rotuloTipo, r.grupoCompensacao, r.favorecido, r.bancoConta,
                              r.bancoBoleto, r.layoutContas})
            poe(t, x);
        for (const RamoAbas& a : r.abas) poe(t + "/abas", a.pagina);
    }
    for (const PaginaBoleto& b : PaginasBoleto())
        for (const char* x : {b.edit, b.grupo, b.bancoObrigatorio, b.limpa, b.grade, b.valor, b.tipo, b.rotuloTipo, b.pesquisaTipo,
                              b.bancoFornecedor})
            poe("PaginasBoleto/" + std::to_string(b.banco), x);
    for (const PaginaContas& c : PaginasContas()) {
        for (const char* x : {c.pagina, c.grupo, c.editBarra, c.vencimento, c.valor}) poe("PaginasContas/" + std::to_string(c.banco), x);
        for (const char* x : c.blocos) poe("PaginasContas/" + std::to_string(c.banco), x);
    }
    for (const CodigoInss& i : CodigosInss())
        for (const char* x : {i.pagina, i.edit, i.pesquisa}) poe("CodigosInss", x);
    for (const PaineisFavorecido& p : FavorecidoPorBanco())
        for (const char* x : {p.nome, p.documento}) poe("FavorecidoPorBanco/" + std::to_string(p.banco), x);
    for (const char* x : PaineisNomeFornecedor()) poe("PaineisNomeFornecedor", x);
    for (const char* x : PaineisDocumentoFornecedor()) poe("PaineisDocumentoFornecedor", x);
    return n;
}

// Keeps the rule tables and the screen in step. A new name in a table walked by nomesDasTabelas is
// covered without a change here; a new table or a new column has to be added to that function.
TEST_F(ModalidadeLeiaute, EveryControlTheRuleTablesNameIsOnTheScreen) {
    abreTitulo(99601, [&] {
        // No line is opened: the controls belong to the screen and must be there before it is
        // shown for one.
        Tela& t = tela();
        const auto nomes = nomesDasTabelas();
        // Guards the loop below, which would pass without checking anything if the tables came out
        // empty.
        EXPECT_GT(nomes.size(), 400u);
        // An expectation rather than an assertion, so one run lists all the missing names. Looking
        // for a QWidget checks the name only, not the kind of control.
        for (const auto& [tabela, nome] : nomes) EXPECT_NE(t.Componente<QWidget>(nome), nullptr) << tabela << ": " << nome.toStdString();
        // The routines applying the tables take a control by this call: an unknown name is a fault.
        EXPECT_NE(t.Exigido<TabSheet>(QStringLiteral("TabHSBC")), nullptr);
        // One letter more than the name just found. The call must throw, where Componente would
        // give null.
        EXPECT_THROW(t.Exigido<QWidget>(QStringLiteral("TabHSBCx")), std::logic_error);
    });
}

}  // namespace
