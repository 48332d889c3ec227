/*
 * Applies the column writes and screen changes that follow when the clerk picks a payment form in
 * a bank's combo box. flMonta builds one rule set per selector, and the chosen index picks both
 * the rule's item here and the modality code in the bank's AbaBanco entry, so the two lists must
 * keep the same order. The change handlers wired by ligaFormas pass their selector's name to
 * AplicaFormaLancamento, which writes in a fixed sequence: common writes, supplier's bank, form
 * code, form writes, then the INSS columns. Later writes replace earlier ones to the same column,
 * so that order is part of the rules. The exception is dbFormaLancamento, which has no entry in
 * the table and goes through AplicaFormaLancamentoBB.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Formas.h"

#include <QComboBox>
#include <algorithm>
#include <cstring>

#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"

namespace payables {

namespace modalidade {
namespace {

// No value is given, and aplicaEscritas turns a missing value into a null QVariant, which empties
// the column.
Escrita flLimpa(const char* coluna) { return {coluna}; }
Escrita flPoe(const char* coluna, const char* valor) { return {coluna, valor}; }
// Takes effect only while the line is being inserted; on an existing line the column keeps what it
// has.
Escrita flNaInsercao(const char* coluna, const char* valor) { return {coluna, valor, Quando::NaInsercao}; }

// Takes the left list by value, so joining never alters the shared kFl lists. The order is kept:
// when both lists write one column, the right-hand one wins.
Escritas operator+(Escritas a, const Escritas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Escritas kFlInss{flLimpa("CODIGO_PARAMETRO_PAG_INSS"), flLimpa("ID_PARAMETRO_PAGAMENTO_INSS")};
const Escritas kFlContribuinte{flLimpa("TIPO_CONTRIBUINTE"), flLimpa("ID_CONTRIBUINTE")};
// Leaves the branch columns alone, unlike kFlConta, which empties branch and account together.
const Escritas kFlNumeroConta{flLimpa("CONTA_CORRENTE_FORNECEDOR"), flLimpa("DIGITO_CONTA_FORNECEDOR")};
const Escritas kFlConta{flLimpa("CODIGO_AGENCIA_FORNECEDOR"), flLimpa("DIGITO_AGENCIA_FORNECEDOR"), flLimpa("CONTA_CORRENTE_FORNECEDOR"),
                      flLimpa("DIGITO_CONTA_FORNECEDOR")};
// On an insertion this also undoes the "F" that the Real rules first write to
// TIPO_PESSOA_FAVORECIDO.
const Escritas kFlFavorecido{flLimpa("RAZAO_SOCIAL_FAVORECIDO"), flLimpa("TIPO_PESSOA_FAVORECIDO")};
const Escritas kFlTributoReal{flNaInsercao("FINALIDADE_DOC", "22")};

ItemForma flItem(Escritas e = {}) { return {std::move(e)}; }
// A Santander form the electronic-payment observation cannot go with.
ItemForma flSemObservacao() { return {.permiteObservacao = false}; }

// Builds the table once for RegrasFormasLancamento. Items are positional: item n belongs to row n
// of the selector's combo box, so a form added or moved there needs the same change here. In the
// Real list, item 4 shows why write order matters: on an insertion FINALIDADE_DOC becomes "20"
// from the common writes, then "22", then "98" unless the line is an FGTS payment, which stays at
// "22".
std::vector<RegrasFormas> flMonta() {
    std::vector<RegrasFormas> r;
    // Real: the favoured party is kept only by the account, cheque, bill and slip forms.
    r.push_back({.seletor = "dbFormaLancamentoReal",
                 .antes = kFlInss + Escritas{flNaInsercao("TIPO_PESSOA_FAVORECIDO", "F"), flNaInsercao("TIPO_CONTRIBUINTE", "2"),
                                           flNaInsercao("FINALIDADE_DOC", "20")},
                 .itens = {flItem(Escritas{flPoe("CODIGO_BANCO_FORNECEDOR", "356")} + kFlContribuinte),
                           flItem(kFlNumeroConta + kFlContribuinte),
                           flItem(kFlContribuinte),
                           flItem(Escritas{flPoe("CODIGO_BANCO_FORNECEDOR", "356")} + kFlNumeroConta + kFlContribuinte),
                           flItem({flNaInsercao("FINALIDADE_DOC", "22"), {"FINALIDADE_DOC", "98", Quando::NaInsercaoSemFgts}}),
                           flItem(kFlTributoReal + kFlFavorecido),
                           flItem(kFlTributoReal + kFlFavorecido),
                           flItem(Escritas{flNaInsercao("FINALIDADE_DOC", "22"), flNaInsercao("CODIGO_RECEITA_TRIBUTO", "6106"),
                                         flNaInsercao("VALOR_RECEITA_BRUTA_ACUMULADA", "0")} +
                                kFlFavorecido),
                           flItem(kFlFavorecido),
                           flItem(kFlTributoReal + kFlFavorecido),
                           flItem(kFlTributoReal + kFlFavorecido),
                           flItem(kFlTributoReal + kFlFavorecido),
                           flItem(kFlTributoReal + kFlFavorecido),
                           flItem(Escritas{flPoe("FINALIDADE_DOC", "22")} + kFlFavorecido),
                           flItem(Escritas{flPoe("FINALIDADE_DOC", "22"), flPoe("NUMERO_PARCELA_NOTIFICACAO", "5")} + kFlFavorecido),
                           flItem({flPoe("FINALIDADE_DOC", "98")}),
                           flItem(Escritas{flPoe("FINALIDADE_DOC", "98")} + kFlContribuinte),
                           flItem(kFlContribuinte),
                           flItem(kFlContribuinte)},
                 .semItem = kFlFavorecido});
    const Escrita unibanco = flPoe("CODIGO_BANCO_FORNECEDOR", "409");
    // Written on existing lines too, not just on insertion, so choosing one of these forms
    // replaces whatever purpose and contributor type the line had.
    const Escritas tributoUnb{flPoe("TIPO_CONTRIBUINTE", "1"), flPoe("FINALIDADE_DOC", "6")};
    r.push_back({.seletor = "dbFormaLancamentoUnb",
                 .antes = kFlInss + Escritas{flNaInsercao("TIPO_PESSOA_FAVORECIDO", "F"), flNaInsercao("CODIGO_COMPENSACAO", "5")},
                 .itens = {flItem(kFlContribuinte + Escritas{flNaInsercao("FINALIDADE_DOC", "2")}),
                           flItem(kFlContribuinte + Escritas{flNaInsercao("FINALIDADE_DOC", "2"), flNaInsercao("CODIGO_COMPENSACAO", "5"), unibanco}),
                           flItem(kFlContribuinte + Escritas{flLimpa("FINALIDADE_DOC"), unibanco}),
                           flItem(kFlContribuinte + Escritas{unibanco, flNaInsercao("FINALIDADE_DOC", "7")}),
                           flItem(kFlContribuinte),
                           flItem(kFlContribuinte + Escritas{flPoe("FINALIDADE_DOC", "9")}),
                           flItem(tributoUnb + Escritas{flNaInsercao("CODIGO_RECEITA_TRIBUTO", "6106")}),
                           flItem(tributoUnb),
                           flItem(tributoUnb)}});
    // Citibank: only the administrative cheque goes to a branch.
    const ItemForma semFilial = flItem({flLimpa("CODIGO_FILIAL")});
    r.push_back({.seletor = "dbFormaLancamentoCtb",
                 .antes = kFlInss + Escritas{flLimpa("FINALIDADE_DOC"), flLimpa("CODIGO_COMPENSACAO"), flNaInsercao("TIPO_PESSOA_FAVORECIDO", "F")},
                 .itens = {semFilial, semFilial, flItem(), semFilial, semFilial}});
    // The INSS columns are not in the common writes here: inssSoEm16 empties them later, once the
    // modality code is known, so a line with code 16 keeps its INSS parameter. The 23 items start
    // without writes, and only the positions set below differ.
    RegrasFormas itau{.seletor = "dbFormaLancamentoItau",
                      .antes = {flNaInsercao("TIPO_PESSOA_FAVORECIDO", "F"), flNaInsercao("TIPO_CONTRIBUINTE", "2"),
                                flNaInsercao("FINALIDADE_DOC", "20")},
                      .itens = std::vector<ItemForma>(23),
                      .inssSoEm16 = true,
                      .paginaOculta = "TabCreditoCCItau",
                      .paginaPix = "tbPIX",
                      .grupoPix = "cxDBRG_itau_pix"};
    // Both forms empty the branch and account but leave the supplier's bank code as it is.
    itau.itens[1] = itau.itens[6] = flItem(kFlConta);
    itau.itens[21].pix = Pix::Transferencia;
    itau.itens[22].pix = Pix::QrCode;
    r.push_back(std::move(itau));
    // Santander: the forms from the bill onwards carry no observation, but the cashier's one.
    RegrasFormas santander{.seletor = "dbFormaLancamentoSantander",
                           .antes = kFlInss,
                           .recuperaBancoFornecedor = true,
                           .aposBanco = {flNaInsercao("FINALIDADE_DOC", "20")},
                           .itens = std::vector<ItemForma>(18, flSemObservacao()),
                           .inssSoEm16 = true};
    // All 18 items start as refusing the observation, and each assignment here replaces the whole
    // item, so these positions allow it again. Item 0 also asks for the Santander account check,
    // which runs after its compensation code is written.
    santander.itens[0] = {.escritas = {flPoe("CODIGO_COMPENSACAO", "000")}, .contaSantander = true};
    santander.itens[1] = flItem({flPoe("CODIGO_COMPENSACAO", "700")});
    santander.itens[2] = flItem();
    santander.itens[3] = flItem(kFlConta);
    santander.itens[8] = flItem();
    r.push_back(std::move(santander));
    // As with Itaú, the INSS columns are left to inssSoEm16. The PIX positions are in the reverse
    // order of Itaú's: 17 is the QR code and 18 the transfer, against 21 transfer and 22 QR code.
    RegrasFormas bradesco{.seletor = "DBCBFormaLancamentoBradesco",
                          .antes = {flNaInsercao("TIPO_PESSOA_FAVORECIDO", "F"), flNaInsercao("TIPO_CONTRIBUINTE", "2"),
                                    flNaInsercao("FINALIDADE_DOC", "01")},
                          .itens = std::vector<ItemForma>(33),
                          .inssSoEm16 = true,
                          .paginaPix = "TabPix"};
    bradesco.itens[2] = flItem(kFlConta);
    bradesco.itens[17].pix = Pix::QrCode;
    bradesco.itens[18].pix = Pix::Transferencia;
    r.push_back(std::move(bradesco));
    return r;
}

}  // namespace

// Built on the first call and kept until the program ends, so pointers into it stay valid. The
// first call must come after this file's kFl lists are initialised, hence not from another file's
// static initialiser.
const std::vector<RegrasFormas>& RegrasFormasLancamento() {
    static const std::vector<RegrasFormas> regras = flMonta();
    return regras;
}

// Matches the exact name, case included; null when the selector has no rules. The name itself must
// not be null.
const RegrasFormas* RegrasDe(const char* seletor) {
    for (const RegrasFormas& r : RegrasFormasLancamento())
        if (std::strcmp(r.seletor, seletor) == 0) return &r;
    return nullptr;
}

}  // namespace modalidade

using namespace modalidade;
using platform::db::Field;

namespace {
QString fl(const char* t) { return QString::fromUtf8(t); }
// Compared with the field's text, so only exactly "33" counts as Santander; "033" would be taken
// as another bank.
const char kFlSantander[] = "33";
}  // namespace

// The layout is adjusted here because this selector does not pass through AplicaFormaLancamento,
// which ends with that call for the others.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange(QObject*) {
    AplicaFormaLancamentoBB();
    AjustaLayoutModalidade();
}
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange(QObject*) { AplicaFormaLancamento("dbFormaLancamentoReal"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange(QObject*) { AplicaFormaLancamento("dbFormaLancamentoUnb"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange(QObject*) { AplicaFormaLancamento("dbFormaLancamentoCtb"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange(QObject*) { AplicaFormaLancamento("dbFormaLancamentoItau"); }
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange(QObject*) {
    AplicaFormaLancamento("dbFormaLancamentoSantander");
}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange(QObject*) {
    AplicaFormaLancamento("DBCBFormaLancamentoBradesco");
}

// Connects each selector to its handler by component name; a selector not found on the screen is
// skipped without error.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaFormas() {
    using Handler = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(QObject*);
    const std::pair<const char*, Handler> ligacoes[] = {
        {"dbFormaLancamento", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange},
        {"dbFormaLancamentoReal", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange},
        {"dbFormaLancamentoUnb", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange},
        {"dbFormaLancamentoCtb", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange},
        {"dbFormaLancamentoItau", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange},
        {"dbFormaLancamentoSantander", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange},
        {"DBCBFormaLancamentoBradesco", &TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange}};
    // The handler pointer is copied into the lambda because the local array is gone by the time
    // the combo box changes. The lambda also holds this, so the combo box must not fire after the
    // screen is destroyed.
    for (const auto& [nome, h] : ligacoes)
        if (auto* cb = Componente<platform::ui::DBComboBox>(fl(nome))) cb->OnChange = [this, h = h](QObject* s) { (this->*h)(s); };
}

// Runs the writes in list order, so a later entry sees and may replace what an earlier one wrote.
// Whether the line is being inserted is read once, for the whole list.
void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaEscritas(const Escritas& escritas) {
    const bool novo = inserindo();
    for (const Escrita& e : escritas) {
        // The one condition that looks at the column's present content, and it holds for existing
        // lines as well as new ones. Text of spaces alone counts as empty.
        if (e.quando == Quando::SeVazio) {
            Field* f = campo(e.coluna);
            if (f && !f->AsString().trimmed().isEmpty()) continue;
        } else if (e.quando != Quando::Sempre && !novo) continue;
        // Reached only on an insertion. A null or zero PAGAMENTO_FGTS means no FGTS, and the write
        // goes ahead.
        if (e.quando == Quando::NaInsercaoSemFgts) {
            Field* fgts = campo("PAGAMENTO_FGTS");
            if (fgts && !fgts->IsNull() && fgts->AsInteger() != 0) continue;
        }
        escreve(e.coluna, e.valor ? QVariant(fl(e.valor)) : QVariant());
    }
}

// Unknown selectors and a missing or closed table end the call before anything changes, the layout
// included. With an open table that is not being edited, the writes are skipped but the layout is
// still adjusted to the line.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamento(const char* seletor) {
    const RegrasFormas* regras = RegrasDe(seletor);
    const auto aba = std::find_if(Abas().begin(), Abas().end(), [seletor](const AbaBanco& a) { return std::strcmp(a.seletor, seletor) == 0; });
    if (!regras || aba == Abas().end() || !MainTable || !MainTable->Active()) return;
    // What follows writes the line, which only a line being entered takes.
    if (MainTable->Editing()) {
        const int i = Exigido<QComboBox>(fl(seletor))->currentIndex();
        // The index is checked against both lists because it is used in both. With Itaú's 23
        // rules, 0 to 22 can be valid; -1, an empty combo box, counts as nothing chosen.
        const bool escolhido = i >= 0 && size_t(i) < regras->itens.size() && size_t(i) < aba->formas.size();
        aplicaEscritas(regras->antes);
        // Form 0 is left out because verificaContaSantander settles its bank further down. An
        // empty selection, index -1, does go through the recovery.
        if (regras->recuperaBancoFornecedor && i != 0) {
            Field* banco = campo("CODIGO_BANCO_MODALIDADE");
            if (banco && !banco->IsNull() && banco->AsString() == QLatin1String(kFlSantander)) recuperaBancoFornecedor();
        }
        aplicaEscritas(regras->aposBanco);
        const ItemForma* forma = escolhido ? &regras->itens[size_t(i)] : nullptr;
        if (forma) {
            // Must come before the INSS test below, which reads this column back to decide whether
            // the parameter stays.
            escreve("MODALIDADE_PAGAMENTO", fl(aba->formas[size_t(i)].codigo));
            aplicaEscritas(forma->escritas);
            if (forma->pix != Pix::Nenhum) aplicaPix(*regras, *aba, forma->pix);
            if (forma->contaSantander) verificaContaSantander();
        } else {
            // Nothing valid is chosen, so the modality code is left as it was, and the INSS test
            // below judges that earlier code.
            aplicaEscritas(regras->semItem);
        }
        // Compares the text of the code now on the line. The column must exist, as the field is
        // used without a null test.
        if (regras->inssSoEm16 && campo("MODALIDADE_PAGAMENTO")->AsString() != QLatin1String("16")) aplicaEscritas(kFlInss);
        // The name is dereferenced, so a rule without a page to hide needs an empty string, not a
        // null pointer.
        if (*regras->paginaOculta) Exigido<platform::ui::TabSheet>(fl(regras->paginaOculta))->SetTabVisible(false);
        if (forma && !forma->permiteObservacao) {
            // The observation belongs to the title, not to the modality line, so it is read from
            // the title list's query. By now the form's writes are done, and the warning undoes
            // none of them.
            const QString observacao = detalhe_->Lista()->Q_TituloPagar->FieldByName(QStringLiteral("OBSERVACAO_PAGFOR")).AsString();
            // A warning only: the clerk decides whether the form stays.
            if (!observacao.trimmed().isEmpty())
                platform::ui::MessageDlg(QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                                                        "selecionada não permite o envio.\r\nPor Favor verificar."),
                                         platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
        }
    }
    AjustaLayoutModalidade();
}

// Prepares the line for a PIX payment: a transfer first borrows the supplier's key, then both
// kinds show the PIX page and drop the data of other payment means. The rule set must name a
// paginaPix, since that page is required.
void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaPix(const RegrasFormas& regras, const AbaBanco& aba, Pix pix) {
    if (pix == Pix::Transferencia) {
        const QVariant fornecedor = detalhe_->Lista()->Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"}) {
            // A key or key type already on the line is kept; the supplier's is fetched only for an
            // empty column, and only when the title has a supplier.
            if (!campo(coluna)->AsString().isEmpty() || fornecedor.isNull()) continue;
            // The supplier table uses the same two column names as the line, so one name serves
            // both the lookup and the write.
            const QVariant chave = velmo::RetornaValorCampo(QStringLiteral("VELMO_MAT.Fornecedor"), fl(coluna),
                                                            QStringLiteral("Codigo_Fornecedor"), QString(), fornecedor);
            if (!chave.isNull()) escreve(coluna, chave);
        }
    }
    Exigido<platform::ui::PageControl>(fl(aba.paginas))->SetActivePage(Exigido<platform::ui::TabSheet>(fl(regras.paginaPix)));
    // Bank and account data left by a previously chosen form must not stay on a PIX line.
    for (const char* coluna : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                               "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
        escreve(coluna, QVariant());
    // Only one kind of destination remains: a transfer drops the QR code, a QR code drops the key
    // and its type.
    if (pix == Pix::Transferencia) escreve("PIX_QRCODE", QVariant());
    else {
        escreve("TIPO_CHAVE", QVariant());
        escreve("CHAVE_PIX", QVariant());
    }
    // The group is set to its third button for either PIX kind; an empty grupoPix skips this.
    if (*regras.grupoPix) Exigido<platform::ui::RadioGroup>(fl(regras.grupoPix))->SetItemIndex(2);
}

// Refills the supplier's bank code and name from a query on the title and this modality line. With
// no row found, both columns stay as they are.
void TF_Titulo_Pagar_Detalhe_Modalidade::recuperaBancoFornecedor() {
    platform::db::Sql consulta(fl(Q_BancoFornecedorSantander_SQL));
    consulta.Bind("titulo", campo("SEQUENCIAL_TITULO_PAGAR")->Value()).Bind("titulo_modalidade", campo("ID_TITULO_PAGAR_MODALIDADE")->Value());
    platform::db::Query& q = consulta.Open();
    if (q.IsEmpty()) return;
    // Columns are taken by position from the first row: the query must return the bank code first
    // and the name second.
    escreve("CODIGO_BANCO_FORNECEDOR", q.Fields(0).Value());
    escreve("BANCO_CREDITO", q.Fields(1).Value());
}

// Makes sure the line pays into a Santander account. With "33" already there nothing is touched;
// with another code, say "237", or none, the clerk is told, the bank becomes "33" and the branch
// and account are emptied for retyping.
void TF_Titulo_Pagar_Detalhe_Modalidade::verificaContaSantander() {
    if (campo("CODIGO_BANCO_FORNECEDOR")->AsString() == QLatin1String(kFlSantander)) return;
    platform::ui::MessageBox(QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander "
                                            "para efetuar o pagamento!!"),
                             QStringLiteral(".:: Somente Transferência Bancária ::."), platform::ui::MB_ICONINFORMATION);
    // The account typed is another bank's: a Santander one is typed in its place.
    escreve("CODIGO_BANCO_FORNECEDOR", fl(kFlSantander));
    // The name is looked up again so that it agrees with the new code instead of naming the former
    // bank.
    escreve("BANCO_CREDITO", velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.BANCO"), QStringLiteral("NOME"),
                                                      QStringLiteral("CODIGO_BANCO"), QString(), fl(kFlSantander)));
    // This list does not include the bank columns, so the code and name just written survive it.
    aplicaEscritas(kFlConta);
}

}  // namespace payables
