// The tabs whose payment forms come from the database (Banrisul, Safra, Sofisa, SICOOB): which
// page a form's code shows, the clearing it writes, and what a new line clears and defaults, as
// one table per bank read by one routine. Code lists are texts a code occurs in.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h"

#include <QComboBox>
#include <algorithm>

#include "platform/rtl/Abort.h"

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/Dialogs.h"

namespace payables {

namespace modalidade {
namespace listas {

Escrita lmLimpa(const char* c) { return {c}; }
Escrita lmPoe(const char* c, const char* v) { return {c, v}; }
Escritas operator+(Escritas a, const Escritas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Escritas lmLimpas(std::initializer_list<const char*> colunas) {
    Escritas e;
    for (const char* c : colunas) e.push_back(lmLimpa(c));
    return e;
}

const Escritas kBoletoSemTipo = lmLimpas({"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                          "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
const Escritas kBoleto = kBoletoSemTipo + lmLimpas({"VALOR_DOCUMENTO"});
const Escritas kTributo = lmLimpas({"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_RECEITA_TRIBUTO",
                                    "NUMERO_REFERENCIA_TRIBUTO", "EXERCICIO", "VALOR_OUTRAS_ENTIDADES"});
const Escritas kContribuinte = lmLimpas({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE"});
const Escritas kInss = lmLimpas({"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
const Escritas kServico = lmLimpas({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO"});
const Escritas kContaPix = lmLimpas({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                     "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CHAVE", "CHAVE_PIX"});
const Escritas kPixResto = lmLimpas({"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                     "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
const Escrita kDocTres = lmPoe("FINALIDADE_DOC", "3");

Escritas lmPadroes(Quando q) {
    return {{"FINALIDADE_TED", "5", q}, {"FINALIDADE_DOC", "20", q}, {"COMP_TIPO_SERVICO", "01", q}, {"INDICATIVO_FORMA_PAGAMENTO", "01", Quando::SeVazio}};
}

// The three branches of Banrisul, Sofisa and SICOOB.
std::vector<RamoCampos> lmRamos(const char* conta, const char* anteriores, const char* de700, const char* de018, const char* semCompensacao,
                                const char* boletos, const char* tributos, Quando padroes) {
    return {{.codigos = conta,
             .escritas = kBoletoSemTipo + lmLimpas({"VALOR_DOCUMENTO"}) + kTributo + lmLimpas({"INDICATIVO_FORMA_PAGAMENTO"}) + kContribuinte + kInss,
             .limpaBarra = true,
             .anteriores = anteriores,
             .fechaGrade = true,
             .padroes = lmPadroes(padroes),
             .de700 = de700,
             .de018 = de018,
             .semCompensacao = semCompensacao,
             .ligaCompensacao = true},
            {.codigos = boletos,
             .escritas = kServico + kTributo + kContribuinte + kInss + kBoletoSemTipo + Escritas{kDocTres}},
            {.codigos = tributos,
             .escritas = kServico + kBoleto + lmLimpas({"ID_TIPO_CODBAR"}) + Escritas{kDocTres},
             .limpaBarra = true,
             .limpaRotulos = true,
             .fechaGrade = true,
             .exceto16 = lmLimpas({"NUMERO_REFERENCIA_TRIBUTO"}) + kInss}};
}

std::vector<RegrasLista> lmMonta() {
    std::vector<RegrasLista> r;
    RegrasLista banrisul{.banco = 41, .seletor = "cmbBanrisulModalidade", .editBarra = "edtBanrisulCodBarraTT",
                         .rotuloBanco = "LblBancoFornBanrisul", .rotuloTipo = "LblTipoCodigoBarraBanrisul",
                         .grupoCompensacao = "rgpBanrisulCamaraCompensacao",
                         .ramos = lmRamos("01, 03, 10, 41, 43, 45", "01, 10, 03, 41, 43, 45", "03", "41, 43, 10", "01, 45", "20, 30, 31",
                                          "16, 17, 18", Quando::SeVazio),
                         .abas = {{"01, 03, 05, 10, 41, 43, 45", Destino::Conta, "tabBanrisulContaCorrente"},
                                  {"20, 30, 31", Destino::Boleto, "tabBanrisulTT"},
                                  {"11", Destino::Contas, "tabBanrisulContasTributosComCodigoBarras"},
                                  {"16, 17, 18", Destino::Tributo, "tabBanrisulTributo"}},
                         .favorecido = "PnlBanrisulFavorecido", .bancoConta = "edtBanrisulBancoFornecedor", .bancoBoleto = "edtBanrisulBancoFornecedorTT",
                         .layoutContas = "rgpBanrisulTipoLayout", .compDesligada = "03, 05, 41, 43, 45",
                         .compEscrita = {{"03, 05", "700"}, {"41, 43", "018"}}, .compNaInsercaoTambem = true,
                         .limpaAoAbrir = true, .periodo8 = "16, 18", .tributoMostra = "16"};
    banrisul.ramos[0].pixBanrisul = "45";
    r.push_back(std::move(banrisul));

    RegrasLista sofisa{.banco = 637, .seletor = "cmbSofisaModalidade", .editBarra = "edtSofisaCodBarraTT",
                       .rotuloBanco = "LblBancoFornSofisa", .rotuloTipo = "LblTipoCodigoBarraSofisa",
                       .ramos = lmRamos("01, 03, 05, 41, 43, 44, 50, 70", "01, 03, 05, 41, 43, 44", "03", "41, 43, 44", "01, 05, 50, 70",
                                        "30, 31", "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", Quando::Sempre),
                       .abas = {{"01, 03, 04, 05, 41, 43, 44, 50, 70", Destino::Conta, "tabSofisaContaCorrente"},
                                {"30, 31", Destino::Boleto, "tabSofisaTT"},
                                {"11", Destino::Contas, "tabSofisaContasTributosComCodigoBarras"},
                                {"16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", Destino::Tributo, "tabSofisaTributo"},
                                {"45, 47", Destino::Pix, "tabSofisaPIX"}},
                       .favorecido = "pnlSofisaFavorecido", .bancoConta = "edtSofisaBancoFornecedor", .bancoBoleto = "edtSofisaBancoFornecedorTT",
                       .layoutContas = "rgpSofisaTipoLayout", .compDesligada = "03, 41, 43, 44",
                       .compEscrita = {{"03", "700"}, {"41, 43, 44", "018"}}, .compLimpaResto = true,
                       .periodo8 = "16, 18", .tributoMostra = nullptr};
    RamoCampos pix{.codigos = "45, 47", .escritas = kContaPix + kPixResto, .guardaCodigo = false};
    sofisa.ramos.push_back(std::move(pix));
    r.push_back(std::move(sofisa));

    r.push_back({.banco = 756, .seletor = "DBLkC_ModalidadeSicoob", .editBarra = "EdtCodBarraSicoob", .rotuloBanco = "LblBancoFornSicoob",
                 .rotuloTipo = "LblTipoCodigoBarraSicoob",
                 .ramos = lmRamos("01, 03, 05, 41, 43", "01, 03, 05, 41, 43", "03", "41, 43", "01, 05", "30, 31", "16, 17, 18", Quando::Sempre),
                 .abas = {{"01, 03, 05, 41, 43", Destino::Conta, "TbSCreditoCCSicoob"},
                          {"30, 31", Destino::Boleto, "TbSDupBancariaSicoob"},
                          {"11", Destino::Contas, "TbSContasTributosComCodigoBarrasSicoob"},
                          {"16, 17, 18", Destino::Tributo, "TbSTributoSicoob"}},
                 .favorecido = "PnlFavorecidoCPF_CNPJSicoob", .bancoConta = "DBEdit156", .bancoBoleto = "DBEdtCodBancoFornSicoob", .layoutContas = "RdGTipoLayoutTributosSicoob",
                 .compDesligada = "03, 41, 43", .compEscrita = {{"03", "700"}, {"41, 43", "018"}}, .compLimpaResto = true,
                 .periodo8 = "16, 18", .tributoMostra = "16"});

    r.push_back({.banco = 422, .seletor = "cmbSafraModalidade", .editBarra = "edtSafraCodBarraTT", .rotuloBanco = "LblBancoFornSafra",
                 .rotuloTipo = "LblTipoCodigoBarraSafra",
                 .comuns = {lmPoe("INDICATIVO_FORMA_PAGAMENTO", "01"), lmPoe("TIPO_DOCUMENTO", "OUT")},
                 .ramos = {{.codigos = "CC, DOC, TED, CHQ",
                            .escritas = kBoletoSemTipo + lmLimpas({"VALOR_DOCUMENTO"}) + kTributo + kContribuinte + kInss + lmLimpas({"FINALIDADE_DOC"}),
                            .limpaBarra = true,
                            .fechaGrade = true},
                           {.codigos = "CAB, COB",
                            .escritas = lmLimpas({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"}) + kTributo + kContribuinte + kInss +
                                        kBoletoSemTipo + lmLimpas({"ID_TIPO_CODBAR", "FINALIDADE_DOC"}),
                            .limpaRotulos = true}},
                 .abas = {{"CC, DOC, TED, CHQ", Destino::Conta, "tabSafraContaCorrente"}, {"CAB, COB", Destino::Boleto, "tabSafraTitulo"}},
                 .favorecido = "PnlSafraFavorecido", .bancoConta = "edtSafraBancoFornecedor", .bancoBoleto = "edtSafraBancoFornecedorTT", .limpaAoAbrir = true});
    return r;
}

}  // namespace listas

bool NaLista(const QString& codigo, const char* lista) {
    return lista && !codigo.isEmpty() && QString::fromUtf8(lista).contains(codigo);
}

const std::vector<RegrasLista>& RegrasListas() {
    static const std::vector<RegrasLista> regras = listas::lmMonta();
    return regras;
}

const RegrasLista* RegrasListaDe(int banco) {
    for (const RegrasLista& r : RegrasListas())
        if (r.banco == banco) return &r;
    return nullptr;
}

}  // namespace modalidade

using namespace modalidade;
using platform::db::Field;
using platform::ui::Label;
using platform::ui::PageControl;
using platform::ui::RadioGroup;
using platform::ui::TabSheet;

namespace listas_tela {
QString lm(const char* t) { return QString::fromUtf8(t); }
const char kPix[] = "45";

// The data edit of `coluna` on a page.
QLineEdit* lmEditDe(QWidget* pagina, const char* coluna) {
    if (!pagina) return nullptr;
    for (auto* e : pagina->findChildren<platform::ui::DBEdit*>())
        if (e->DataField == QLatin1String(coluna)) return e;
    return nullptr;
}
platform::ui::DBRadioGroup* lmGrupoDe(QWidget* pagina, const char* coluna) {
    if (!pagina) return nullptr;
    for (auto* g : pagina->findChildren<platform::ui::DBRadioGroup*>())
        if (g->DataField == QLatin1String(coluna)) return g;
    return nullptr;
}
// The five favoured-account fields of a current-account page.
const char* const kContaCampos[] = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                    "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
}  // namespace listas_tela
using namespace listas_tela;

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraAbasBanrisul() { configuraAbasLista(41); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraAbasSafra() { configuraAbasLista(422); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraAbasSofisa() { configuraAbasLista(637); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraAbasSicoob() { configuraAbasLista(756); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposBanrisul() { ajustaCamposLista(41); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposSafra() { ajustaCamposLista(422); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposSofisa() { ajustaCamposLista(637); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposSicoob() { ajustaCamposLista(756); }

void TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange(QObject*) { listaModalidadeChange("cmbBanrisulModalidade"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange(QObject*) { listaModalidadeChange("cmbSafraModalidade"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange(QObject*) { listaModalidadeChange("cmbSofisaModalidade"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange(QObject*) { listaModalidadeChange("DBLkC_ModalidadeSicoob"); }

void TF_Titulo_Pagar_Detalhe_Modalidade::listaModalidadeChange(const char* seletor) {
    if (!MainTable || !MainTable->Active()) return;
    if (MainTable->Editing())
        if (auto* l = Componente<QComboBox>(lm(seletor))) escreve("DESCRICAO_MODALIDADE", l->currentText());
    AjustaLayoutModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaListas() {
    using Handler = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(QObject*);
    const std::pair<const char*, Handler> ligacoes[] = {
        {"cmbBanrisulModalidade", &TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange},
        {"cmbSafraModalidade", &TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange},
        {"cmbSofisaModalidade", &TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange},
        {"DBLkC_ModalidadeSicoob", &TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange}};
    for (const auto& [nome, h] : ligacoes)
        if (auto* cb = Componente<platform::ui::DBLookupComboBox>(lm(nome))) cb->OnChange = [this, h = h](QObject* s) { (this->*h)(s); };
    for (const char* n : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"})
        if (auto* g = Componente<RadioGroup>(lm(n))) g->OnClick = [this](QObject* s) { rgpBanrisulCamaraCompensacaoClick(s); };
    if (auto* g = Componente<RadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix")))
        g->OnClick = [this](QObject* s) { ckb_Banrisul_tipo_chave_pixClick(s); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::configuraAbasLista(int banco) {
    const RegrasLista* r = RegrasListaDe(banco);
    const auto aba = std::find_if(Abas().begin(), Abas().end(), [banco](const AbaBanco& a) { return a.banco == banco; });
    if (!r || aba == Abas().end()) return;
    auto* paginas = Exigido<PageControl>(lm(aba->paginas));
    const QString codigo = campo("MODALIDADE_PAGAMENTO")->AsString();
    paginas->setVisible(false);
    for (const Pagina& p : aba->internas) Exigido<TabSheet>(lm(p.nome))->SetTabVisible(false);
    if (*r->favorecido) Exigido<QWidget>(lm(r->favorecido))->setVisible(true);
    if (r->limpaAoAbrir && inserindo()) {
        escreve("CODIGO_COMPENSACAO", QVariant());
        // The PIX form keeps the kind the clerk chose: "Dados Bancários" keeps the account.
        if (codigo != QLatin1String(kPix)) escreve("TIPO_CHAVE", QVariant());
    }
    const RamoAbas* ramo = nullptr;
    for (const RamoAbas& a : r->abas)
        if (NaLista(codigo, a.codigos)) ramo = &a;
    if (!ramo) return;
    auto* pagina = Exigido<TabSheet>(lm(ramo->pagina));
    paginas->setVisible(true);
    paginas->SetActivePage(pagina);
    pagina->SetTabVisible(true);
    const auto saida = [this](const char* nome, bool conta) {
        if (!*nome) return;
        auto* e = Exigido<QLineEdit>(lm(nome));
        if (conta) {
            Field* b = campo("CODIGO_BANCO_FORNECEDOR");
            if (b && !b->IsNull() && b->AsInteger() > 0) BancoContaExit(e);
        } else if (!e->text().trimmed().isEmpty()) BancoBoletoExit(e);
    };
    switch (ramo->destino) {
    case Destino::Conta: {
        auto* grupo = r->grupoCompensacao ? Exigido<RadioGroup>(lm(r->grupoCompensacao)) : lmGrupoDe(pagina, "CODIGO_COMPENSACAO");
        if (grupo) grupo->setEnabled(!NaLista(codigo, r->compDesligada));
        const bool pix = banco == 41 && codigo == QLatin1String(kPix);
        if (banco == 41)
            for (const char* n : {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", "pnlBanrisulPix", "ckb_Banrisul_tipo_conta_pix"})
                if (QWidget* w = controle(lm(n))) w->setEnabled(pix);
        for (const char* c : kContaCampos)
            if (QLineEdit* e = lmEditDe(pagina, c)) velmo::HabilitaControle(e, 1);
        if (*aba->internas.front().pesquisaBanco)
            if (QWidget* b = controle(lm(aba->internas.front().pesquisaBanco))) b->setEnabled(true);
        saida(r->bancoConta, true);
        const bool escreveComp = r->compNaInsercaoTambem ? MainTable->Editing() : editando();
        bool escrito = false;
        for (const auto& [codigos, valor] : r->compEscrita)
            if (NaLista(codigo, codigos)) {
                if (escreveComp) escreve("CODIGO_COMPENSACAO", lm(valor));
                escrito = true;
            }
        if (!escrito && r->compLimpaResto) escreve("CODIGO_COMPENSACAO", QVariant());
        if (pix) escreve("CODIGO_COMPENSACAO", QStringLiteral("009"));
        if (banco == 41) ckb_Banrisul_tipo_chave_pixClick(nullptr);
        if (banco == 422) {
            const bool cheque = codigo == QLatin1String("CHQ");
            pagina->SetCaption(cheque ? QStringLiteral("Cheque Administrativo") : QStringLiteral("DOC / TED / Crédito em Conta"));
            if (QWidget* p = controle(QStringLiteral("pnlSafraCamaraCompensacao"))) p->setVisible(!cheque);
            if (auto* g = Componente<RadioGroup>(QStringLiteral("rgpSafraCamaraCompensacao")); g && !cheque) {
                g->SetItemIndex(codigo == QLatin1String("DOC") ? 0 : codigo == QLatin1String("TED") ? 1 : 2);
                g->setEnabled(false);
            }
            if (auto* g = Componente<RadioGroup>(QStringLiteral("rgSafraTipoDocumento"))) g->SetItemIndex(5);
            if (auto* g = Componente<RadioGroup>(QStringLiteral("rgSafraCodigoOcorrencia"))) g->SetItemIndex(0);
        }
        break;
    }
    case Destino::Boleto:
        CarregaCamposBoleto();
        saida(r->bancoBoleto, false);
        if (banco == 422) {
            pagina->SetCaption(QStringLiteral("Liquidação de cobrança"));
            // Only a slip without its own choice takes "OUT" and "01".
            if (auto* g = Componente<RadioGroup>(QStringLiteral("rgSafraTipoDocumentoTT")); g && g->ItemIndex() < 0) g->SetItemIndex(5);
            if (auto* g = Componente<RadioGroup>(QStringLiteral("rgSafraCodigoOcorrenciaTT")); g && g->ItemIndex() < 0) g->SetItemIndex(0);
        }
        break;
    case Destino::Contas: {
        auto* g = *r->layoutContas ? Exigido<RadioGroup>(lm(r->layoutContas)) : nullptr;
        ConfiguraLayoutCtaTriComCodigoBarra(g && g->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B"));
        break;
    }
    case Destino::Tributo: {
        const bool mostra = NaLista(codigo, r->tributoMostra);
        for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS"})
            if (QLineEdit* e = lmEditDe(pagina, c)) {
                e->setVisible(mostra);
                if (QWidget* l = controle(e->objectName() + QStringLiteral("_Rotulo"))) l->setVisible(mostra);
            }
        for (const CodigoInss& i : CodigosInss())
            if (QLatin1String(i.pagina) == QLatin1String(ramo->pagina))
                for (const char* n : {i.edit, i.pesquisa})
                    Exigido<QWidget>(lm(n))->setVisible(mostra);
        if (QWidget* d = controle(lm(ramo->pagina) + QStringLiteral("_DESCRICAO_PARAMETRO_PAG_INSS"))) d->setVisible(mostra);
        if (*r->favorecido) Exigido<QWidget>(lm(r->favorecido))->setVisible(false);
        const bool oito = NaLista(codigo, r->periodo8);
        if (auto* rotulo = Componente<Label>(lm(ramo->pagina) + QStringLiteral("_EXERCICIO_Rotulo")))
            rotulo->SetCaption(oito ? QStringLiteral("Exercício (DDMMAAAA)") : QStringLiteral("Exercício (MMAAAA)"));
        if (QLineEdit* e = lmEditDe(pagina, "EXERCICIO")) e->setMaxLength(oito ? 8 : 6);
        break;
    }
    case Destino::Pix:
        for (const char* n : {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"})
            if (QWidget* w = controle(lm(n))) w->setEnabled(codigo == QLatin1String(kPix));
        if (QWidget* w = controle(QStringLiteral("edt_sofisa_pix_qrcode"))) w->setEnabled(codigo == QLatin1String("47"));
        if (auto* g = lmGrupoDe(pagina, "FINALIDADE_DOC"); g && MainTable->Editing()) g->SetItemIndex(0);
        break;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ajustaCamposLista(int banco) {
    const RegrasLista* r = RegrasListaDe(banco);
    if (!r || !inserindo()) return;
    const QString codigo = campo("MODALIDADE_PAGAMENTO")->AsString();
    escreve("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    escreve("TIPO_CONTRIBUINTE", 2);
    if (Field* b = campo("CODIGO_BANCO_FORNECEDOR"); b && !b->IsNull() && b->AsInteger() == 0) escreve("CODIGO_BANCO_FORNECEDOR", QVariant());
    aplicaEscritas(r->comuns);
    const RamoCampos* ramo = nullptr;
    for (const RamoCampos& c : r->ramos)
        if (NaLista(codigo, c.codigos)) {
            ramo = &c;
            break;
        }
    if (!ramo) return;
    if (ramo->ligaCompensacao && r->grupoCompensacao) Exigido<QWidget>(lm(r->grupoCompensacao))->setEnabled(true);
    aplicaEscritas(ramo->escritas);
    if (codigo != QLatin1String("16")) aplicaEscritas(ramo->exceto16);
    const auto limpaRotulos = [this, r] {
        for (const char* n : {r->rotuloBanco, r->rotuloTipo})
            if (*n) Exigido<Label>(lm(n))->SetCaption(QString());
    };
    if (ramo->limpaBarra && *r->editBarra) Exigido<QLineEdit>(lm(r->editBarra))->clear();
    if (ramo->limpaRotulos) limpaRotulos();
    // Coming from a slip or tax form, its bar-code type goes too.
    if (ramo->anteriores && !V_ModalidadePagamento.isEmpty() && !NaLista(V_ModalidadePagamento, ramo->anteriores)) {
        escreve("ID_TIPO_CODBAR", QVariant());
        limpaRotulos();
    }
    if (ramo->fechaGrade && Q_Grid) Q_Grid->Close();
    aplicaEscritas(ramo->padroes);
    if (NaLista(codigo, ramo->de700) || NaLista(codigo, ramo->de018)) {
        if (r->grupoCompensacao) Exigido<QWidget>(lm(r->grupoCompensacao))->setEnabled(false);
        escreve("CODIGO_COMPENSACAO", NaLista(codigo, ramo->de700) ? QStringLiteral("700") : QStringLiteral("018"));
    } else if (NaLista(codigo, ramo->semCompensacao)) {
        escreve("CODIGO_COMPENSACAO", QVariant());
    }
    if (ramo->guardaCodigo) V_ModalidadePagamento = codigo;
    if (!NaLista(codigo, ramo->pixBanrisul)) return;
    escreve("CODIGO_COMPENSACAO", QStringLiteral("009"));
    // "Dados Bancários" pays to the account typed: only the other kinds lose it.
    auto* tipo = Componente<RadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    if (!tipo || tipo->ItemIndex() < 4) aplicaEscritas(listas::kContaPix);
    aplicaEscritas(listas::kPixResto);
    const QVariant fornecedor = detalhe_->Lista()->Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"}) {
        if (!campo(coluna)->AsString().isEmpty() || fornecedor.isNull()) continue;
        const QVariant v = velmo::RetornaValorCampo(QStringLiteral("VELMO_MAT.Fornecedor"), lm(coluna), QStringLiteral("Codigo_Fornecedor"),
                                                    QString(), fornecedor);
        if (!v.isNull()) escreve(coluna, v);
    }
    ckb_Banrisul_tipo_chave_pixClick(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(QObject*) {
    auto* grupo = Componente<RadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
    if (!grupo || !MainTable || !MainTable->Active()) return;
    // The group follows the clearing of every line; only a Banrisul or Safra line is its own.
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    const int b = banco && !banco->IsNull() ? banco->AsInteger() : 0;
    if (b != 41 && b != 422) return;
    const bool pixEscolhido = grupo->ItemIndex() == 2;
    if (grupo->isEnabled())
        for (const char* n : {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", "pnlBanrisulPix", "ckb_Banrisul_tipo_conta_pix"})
            if (QWidget* w = controle(lm(n))) w->setEnabled(pixEscolhido);
    const bool pix = campo("MODALIDADE_PAGAMENTO")->AsString() == QLatin1String(kPix);
    if (!pix && MainTable->Editing()) {
        escreve("CHAVE_PIX", QVariant());
        escreve("TIPO_CHAVE", QVariant());
    }
    if (pixEscolhido && !pix) {
        platform::ui::MessageBox(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                                 QStringLiteral(".:: Opção Não Disponível ::."), platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
        rtl::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(QObject*) {
    auto* tipo = Componente<RadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    auto* pagina = Componente<TabSheet>(QStringLiteral("tabBanrisulContaCorrente"));
    if (!tipo || !pagina) return;
    const bool livre = !tipo->isEnabled() || tipo->ItemIndex() < 0 || tipo->ItemIndex() == 4;
    for (const char* c : kContaCampos)
        if (QLineEdit* e = lmEditDe(pagina, c)) velmo::HabilitaControle(e, livre ? 1 : 0);
    if (QWidget* b = controle(QStringLiteral("btnBanrisulBancoFornecedor"))) b->setEnabled(livre);
}

}  // namespace payables
