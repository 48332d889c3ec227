// The automatic entry-tax rules on the item screen: whether they apply to the item, the rule
// fields locked, emptied and painted, the rules applied when the material is entered, and the
// two dialogs (the rules applied, the rules missing).
#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchase/taxrules/U_RegraImpostoEntrada.h"
#include "purchase/taxrules/U_RegraImpostoEntrada_SQL.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::Sql;
using purchase::taxrules::RegraEncontrada;
using purchase::taxrules::TRetornaRegra;

namespace {

// A rule value counts as given when above zero; a code when its text is not empty.
bool dado(const QVariant& v) { return !v.isNull() && v.toString().trimmed() != QString() && v.toDouble() > 0; }
// Used for codes, where zero is a real value: "00" counts as given here, while dado would refuse
// it because it is not above zero.
bool codigo(const QVariant& v) { return !v.isNull() && !v.toString().trimmed().isEmpty(); }
// Text that is not a whole number counts as zero: " 1 " gives 1, while an empty text or "1.5"
// gives 0.
int inteiro(const QVariant& v) {
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    return ok ? i : 0;
}

// Accepts null because many rows of camposRegra have no button, and a control searched by name may
// not be found.
void habilita(QWidget* w, bool sim) {
    if (w) w->setEnabled(sim);
}

}  // namespace

// The table that ties each rule column to its control and, for the CFOP, to its search button.
// Locking, painting, emptying and applying all walk it, so a column added here takes part in all
// four. It is built anew on each call, so the controls must already exist.
std::vector<TF_Nota_Entrada_Detalhe_Item_Novo::CampoRegra> TF_Nota_Entrada_Detalhe_Item_Novo::camposRegra() const {
    // findChild gives null when no control has that name, and the code that uses the rows has to
    // test for it.
    auto w = [this](const char* n) { return findChild<QWidget*>(QString::fromLatin1(n)); };
    return {{"CODIGO_NATUREZA_OPERACAO", DBEdit18, w("b_cfop")},
            {"CODIGO_SITUACAO_TRIBUTARIA", DBEdit20, nullptr},
            {"ICMS", w("DBEdit4"), nullptr},
            {"REDUCAO_ICMS", w("DBEdit16"), nullptr},
            {"ICMS_DIFERIDO", w("edtIcmsDiferido"), nullptr},
            {"DIFERENCIAL_ALIQUOTA", w("DBEdit45"), nullptr},
            {"ALIQUOTA_ICMS_INTERNO", w("DBEdit37"), nullptr},
            {"ALIQUOTA_REDUCAO_ICMS_ST", w("DbEdtAliquotaRedAproveitamentoICMSST"), nullptr},
            {"ALIQUOTA_ICMS_ST", w("DbEdtAliquotaAproveitamentoICMSST"), nullptr},
            {"ALIQUOTA_ESTADO_ORIGEM", w("Edt_AliquotaEstadoOrigem"), nullptr},
            {"FORMATO_ICMS_ST_RETIDO", DBLCBFormatoICMSST, nullptr},
            {"SITUACAO_TRIBUTARIA_IPI", DBEdit38, nullptr},
            {"IPI", w("DBEdit5"), nullptr},
            {"CODIGO_BASE_CREDITO", w("DBEdit49"), nullptr},
            {"CODIGO_TIPO_CREDITO", w("DBEdit50"), nullptr},
            {"SITUACAO_TRIBUTARIA_PIS", DBEdit51, nullptr},
            {"ALIQUOTA_PERCENTUAL_PIS", w("DBEdit53"), nullptr},
            {"ALIQUOTA_PERCENTUAL_COFINS", w("DBEdit54"), nullptr},
            {"CREDITO_PRESUMIDO_PIS_COFINS", w("DBCheckCreditoPresumido"), nullptr}};
}

// The credit boxes are kept apart from the rule fields because BloqueiaCamposImpostoEntrada locks
// them, while LimpaImpostosEntradaAutomatico leaves them alone.
std::vector<DBCheckBox*> TF_Nota_Entrada_Detalhe_Item_Novo::marcasCredito() const {
    return {cbIcms, cbIpi, cbPis, cbCofins, cbIcmsSt, cbxDifAliquota};
}

// Paints the rule controls that exist, except the ST format combo, which keeps its own colour. The
// IPI description is added by name because it is not a row of camposRegra.
void TF_Nota_Entrada_Detalhe_Item_Novo::CorCamposImpostoEntrada(const QColor& cor) {
    for (const CampoRegra& c : camposRegra())
        if (c.controle && c.controle != DBLCBFormatoICMSST) SetColor(c.controle, cor);
    if (auto* d = findChild<QWidget*>(QStringLiteral("DBEditDescSitIPI"))) SetColor(d, cor);
}

// The starting state when the rules apply: everything locked and grey. AplicaRegrasImpostoEntrada
// then opens, one at a time, fields for which the rule found gives no value.
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaCamposImpostoEntrada() {
    for (const CampoRegra& c : camposRegra()) {
        habilita(c.controle, false);
        habilita(c.botao, false);
    }
    for (DBCheckBox* m : marcasCredito()) m->setEnabled(false);
    CorCamposImpostoEntrada(clBtnFace());
}

// Undoes a failed or incomplete application. The values are emptied only while the item is being
// edited, but the controls are locked in either case, so the clerk cannot fill by hand what the
// rules should have given.
void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaImpostosEntradaAutomatico() {
    if (MainTable && MainTable->Editing()) {
        for (const CampoRegra& c : camposRegra())
            if (auto* f = MainTable->FindField(QString::fromLatin1(c.coluna))) f->Clear();
        // The descriptions are not rows of camposRegra. Without this second list the old texts
        // would stay beside emptied codes.
        for (const char* d : {"DESCRICAO_NATUREZA_OPERACAO", "DESCRICAO_SITUACAO_TRIBUTARIA", "DESCRICAO_SITUACAO_IPI",
                              "DESCRICAO_SITUACAO_PIS_COFINS", "DESCRICAO_BASE_CREDITO", "DESCRICAO_TIPO_CREDITO"})
            if (auto* f = MainTable->FindField(QString::fromLatin1(d))) f->Clear();
    }
    for (const CampoRegra& c : camposRegra()) {
        habilita(c.controle, false);
        habilita(c.botao, false);
    }
    CorCamposImpostoEntrada(clBtnFace());
}

// Decides whether the automatic rules apply to this note, in three tests: the category is not a
// return, the system uses the rules, and the entry date is not before their start. The first test
// that fails clears the flag, hides the button and leaves. Only when all pass are the fields
// locked.
void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaImpostoEntradaAutomatico() {
    auto* cab = NotaCabecalho();
    auto cabecalho = [cab](const char* c) -> QVariant {
        // Without the note's header, or without the column, the value is null and the tests go on
        // with it.
        auto* f = cab ? cab->Q_Nota_Entrada->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? f->Value() : QVariant();
    };
    // 1-2.
    Sql categoria(purchase::taxrules::Q_CategoriaDevolucao_SQL, {{"CODIGO_CATEGORIA", cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    auto& q = categoria.Open();
    // A category that is not found is not taken as a return, so the decision passes to the next
    // tests.
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() != 0) {
        vImpostoEntradaAutomatico = false;
        btnVisualizaRegrasImpostos->setVisible(false);
        return;
    }
    // 3.
    vImpostoEntradaAutomatico = velmo::UtilizaImpostoEntradaAutomatico();
    if (!vImpostoEntradaAutomatico) {
        btnVisualizaRegrasImpostos->setVisible(false);
        return;
    }
    // 4. Whole days: a note entered on the start day at any hour takes the rules.
    vDataImpostoEntradaAutomatico = velmo::RetornaInicioImpostoEntradaAutomatico();
    // With a start on the 10th at 14:00, a note entered on the 10th at 08:00 takes the rules,
    // while one entered on the 9th at 23:00 does not.
    if (cabecalho("DATA_ENTRADA").toDateTime().date() < vDataImpostoEntradaAutomatico.toDateTime().date()) {
        vImpostoEntradaAutomatico = false;
        btnVisualizaRegrasImpostos->setVisible(false);
        return;
    }
    btnVisualizaRegrasImpostos->setVisible(true);
    BloqueiaCamposImpostoEntrada();
}

// Shows the rules behind the item's taxes from the three identifiers that
// AplicaRegrasImpostoEntrada wrote on it. The cast is not checked at run time, so the name given
// to AbreDialogo must be that of this same class.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick() {
    auto& viewer = static_cast<purchase::taxrules::TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(
        AbreDialogo("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"));
    viewer.ChamaTela(Campo("ID_PARAMETRO_IMP_ENT_ICMS").AsInteger(), Campo("ID_PARAMETRO_IMP_ENT_IPI").AsInteger(),
                     Campo("ID_PARAMETRO_IMP_ENT_PISCOFINS").AsInteger());
}

// Finds the ICMS, IPI and PIS/COFINS rules and passes their values through the item's fields. True
// means the entry may go on, also when the rules do not apply to the note. False means that a
// field or the code refused a value, or that at least one rule is missing; the rule fields are
// then emptied.
bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasImpostoEntrada() {
    // 1.
    VerificaImpostoEntradaAutomatico();
    if (!vImpostoEntradaAutomatico) return true;
    auto* cab = NotaCabecalho();
    auto cabecalho = [cab](const char* c) -> QVariant {
        auto* f = cab ? cab->Q_Nota_Entrada->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? f->Value() : QVariant();
    };
    // The fiscal classification already on the item comes first; the material's own is searched
    // only when the item has none.
    QVariant classificacao = valor("ID_CLASSIFICACAO_FISCAL");
    if (classificacao.isNull())
        classificacao = Sql(purchase::taxrules::Q_ClassificacaoMaterial_SQL, {{"CODIGO_MATERIAL", Campo("CODIGO_MATERIAL").Value()}}).Value();
    const qint64 categoria = cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA").toLongLong(), ncm = classificacao.toLongLong(),
                 entidade = vIdEntidade;
    const int natureza = cabecalho("NATUREZA_ESTABELECIMENTO").toInt(), enquadramento = cabecalho("ENQUADRAMENTO").toInt();
    const QDateTime entrada = cabecalho("DATA_ENTRADA").toDateTime();
    // The three lookups first: one the database fails raises here, before any tax of the item is touched.
    const TRetornaRegra icms = purchase::taxrules::BuscaParametroImpostoEntradaICMS(
        categoria, cabecalho("UF_CLIENTE_FORNECEDOR").toString(), cabecalho("UF_EMPRESA").toString(), natureza, enquadramento, ncm, entrada);
    const TRetornaRegra ipi = purchase::taxrules::BuscaParametroImpostoEntradaIPI(categoria, ncm, entidade, entrada);
    const TRetornaRegra pis = purchase::taxrules::BuscaParametroImpostoEntradaPISCOFINS(categoria, ncm, enquadramento, entidade, entrada);

    auto controle = [this](const char* coluna) -> CampoRegra {
        for (const CampoRegra& c : camposRegra())
            if (qstrcmp(c.coluna, coluna) == 0) return c;
        // A column outside the table gets a row without controls, so aplica still writes the value
        // and just has nothing to lock.
        return {coluna, nullptr, nullptr};
    };
    // A value through its field as the clerk would give it: enter, the value, exit; then locked,
    // or left open when the rule does not give it.
    auto aplica = [&](const char* coluna, const QVariant& v, bool dadoNaRegra) {
        // The exit events matter: they run what the screen does after a typed value. A control
        // that is not a DBEdit, such as the presumed-credit box, makes the cast null and would
        // receive the value alone. When the rule gives nothing, the present value stays and the
        // field opens.
        const CampoRegra c = controle(coluna);
        auto* e = dynamic_cast<DBEdit*>(c.controle);
        if (dadoNaRegra) {
            if (e && e->OnEnter) e->OnEnter(e);
            Campo(coluna).SetValue(v);
            if (e && e->OnExit) e->OnExit(e);
        }
        habilita(c.controle, !dadoNaRegra);
        habilita(c.botao, !dadoNaRegra);
    };
    // Writes the credit as a number, with 0 for an empty or unreadable rule value. Valor_Unitario
    // is called after the field is set, and not at all when there is no credit.
    auto credito = [&](const char* coluna, const QVariant& v, DBCheckBox* marca) {
        const int i = inteiro(v);
        Campo(coluna).SetValue(i);
        if (i > 0) {
            Valor_Unitario(this);
            marca->setEnabled(false);
        }
    };
    // A refusal on the way: the tax's message with its text, every rule field emptied.
    auto falha = [&](const char* mensagem, const QString& texto, bool focaMaterial) {
        // The message comes first and the emptying after it. The result is always false, which
        // lets tenta return this call directly.
        MessageDlg(QString::fromUtf8(mensagem) + texto, MsgDlgType::mtError, mbOK);
        LimpaImpostosEntradaAutomatico();
        if (focaMaterial && DBEdit1->isEnabled()) SetActiveControl(DBEdit1);
        return false;
    };
    // Runs one tax's step and turns any of these exceptions into a message and false, so the
    // caller can stop at once. The first handler that matches wins, so the EAbort one has to stay
    // ahead of the wider types: its field has already explained itself, and no text is added.
    auto tenta = [&](const std::function<void()>& passo, const char* mensagem, bool focaMaterial) {
        try {
            passo();
        } catch (const rtl::EAbort&) {
            // The field that refused has shown why.
            return falha(mensagem, QString(), focaMaterial);
        } catch (const rtl::Exception& e) {
            return falha(mensagem, e.message(), focaMaterial);
        } catch (const std::exception& e) {
            return falha(mensagem, QString::fromUtf8(e.what()), focaMaterial);
        }
        return true;
    };
    // 2.
    if (RegraEncontrada(icms) &&
        !tenta(
            [&] {
                // The rule's identifier is kept on the item, where the button that shows the
                // applied rules reads it.
                Campo("ID_PARAMETRO_IMP_ENT_ICMS").SetValue(icms.at(0));
                aplica("CODIGO_NATUREZA_OPERACAO", icms.at(8), dado(icms.at(8)));
                // Must come before the test of V_TributacaoMonofasica below, since the exit of
                // this field can change that flag. It is tested as a code, so "00" is applied and
                // locked.
                aplica("CODIGO_SITUACAO_TRIBUTARIA", icms.at(9), codigo(icms.at(9)));
                aplica("ICMS", icms.at(10), dado(icms.at(10)));
                // A fuel the CST made single-phase: its ad rem rate and blend index on the entry day.
                if (V_TributacaoMonofasica) {
                    rtl::Decimal adRem, indice;
                    velmo::RetornaAdRemCombustivel(adRem, indice, Campo("CODIGO_MATERIAL").AsString(), entrada.date());
                    v_aliquota_adrem_icms = adRem;
                    v_indice_mistura = indice;
                    Campo("PERCENTUAL_INDICE_MISTURA").SetAsDecimal(indice);
                }
                aplica("REDUCAO_ICMS", icms.at(11), dado(icms.at(11)));
                aplica("ICMS_DIFERIDO", icms.at(15), dado(icms.at(15)));
                // The condition stands outside aplica on purpose: without a value the field is not
                // touched and remains locked, whereas a call with false would open it. The origin
                // state's rate and the internal ICMS rate further down are handled the same way.
                if (dado(icms.at(21))) aplica("DIFERENCIAL_ALIQUOTA", icms.at(21), true);
                aplica("ALIQUOTA_REDUCAO_ICMS_ST", icms.at(14), dado(icms.at(14)));
                aplica("ALIQUOTA_ICMS_ST", icms.at(13), dado(icms.at(13)));
                credito("CREDITA_ICMS", icms.at(22), cbIcms);
                credito("CREDITA_ICMS_ST", icms.at(23), cbIcmsSt);
                credito("CREDITA_DIFERENCIAL_ALIQUOTA", icms.at(24), cbxDifAliquota);
                // Written even when the rule has it empty, so a format from an earlier rule does
                // not remain on the item.
                Campo("FORMATO_ICMS_ST_RETIDO").SetValue(icms.at(25));
                if (codigo(icms.at(25))) DBLCBFormatoICMSST->setEnabled(false);
                if (dado(icms.at(26))) aplica("ALIQUOTA_ESTADO_ORIGEM", icms.at(26), true);
                if (dado(icms.at(27))) aplica("ALIQUOTA_ICMS_INTERNO", icms.at(27), true);
                // These columns have no control in camposRegra, so they are set directly, with no
                // enter or exit. One that the rule does not give keeps its value.
                for (const auto& [coluna, i] : {std::pair{"MOTREDADREM", 28}, std::pair{"ADREMICMSRETEN", 29}, std::pair{"ADREMICMSRET", 30},
                                                std::pair{"PERCENTUAL_DESTINO", 31}})
                    if (dado(icms.at(i))) Campo(coluna).SetValue(icms.at(i));
                // Last in the step, when the rates, reductions and ad rem values of the rule are
                // already on the item.
                if (V_TributacaoMonofasica) CalculaIcmsMonofasico();
            },
            "Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: \r", true))
        return false;
    // 3.
    if (RegraEncontrada(ipi) && !tenta(
                                    [&] {
                                        // A failure here also discards the ICMS values applied
                                        // just before, because the emptying covers all the rule
                                        // fields. Unlike the other two taxes, it does not send the
                                        // focus back to the material.
                                        Campo("ID_PARAMETRO_IMP_ENT_IPI").SetValue(ipi.at(0));
                                        aplica("SITUACAO_TRIBUTARIA_IPI", ipi.at(5), codigo(ipi.at(5)));
                                        aplica("IPI", ipi.at(6), dado(ipi.at(6)));
                                        credito("CREDITA_IPI", ipi.at(12), cbIpi);
                                    },
                                    "Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: \r", false))
        return false;
    // 4.
    if (RegraEncontrada(pis) && !tenta(
                                    [&] {
                                        // One rule serves both taxes: a single tax situation, then
                                        // a rate and a credit for PIS and for COFINS separately.
                                        Campo("ID_PARAMETRO_IMP_ENT_PISCOFINS").SetValue(pis.at(0));
                                        aplica("CODIGO_BASE_CREDITO", pis.at(6), codigo(pis.at(6)));
                                        aplica("CODIGO_TIPO_CREDITO", pis.at(7), codigo(pis.at(7)));
                                        aplica("SITUACAO_TRIBUTARIA_PIS", pis.at(8), codigo(pis.at(8)));
                                        aplica("ALIQUOTA_PERCENTUAL_PIS", pis.at(9), dado(pis.at(9)));
                                        aplica("ALIQUOTA_PERCENTUAL_COFINS", pis.at(10), dado(pis.at(10)));
                                        credito("CREDITA_PIS", pis.at(17), cbPis);
                                        credito("CREDITA_COFINS", pis.at(18), cbCofins);
                                    },
                                    "Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: \r", true))
        return false;
    // 5.
    const bool faltaIcms = !RegraEncontrada(icms), faltaIpi = !RegraEncontrada(ipi), faltaPis = !RegraEncontrada(pis);
    if (!faltaIcms && !faltaIpi && !faltaPis) return true;
    auto* aviso = static_cast<purchase::taxrules::TF_MsgRegraNaoLocalizada*>(
        ScreenRegistry::Registered(QStringLiteral("TF_MsgRegraNaoLocalizada")) ? ScreenRegistry::Create(QStringLiteral("TF_MsgRegraNaoLocalizada"), nullptr)
                                                                              : nullptr);
    if (!aviso) {
        // Without the notice window the clerk gets the general message, and the emptying below
        // still happens.
        ScreenRegistry::NotAvailable();
    } else {
        // The notice is freed at the end of this block, before the fields are emptied, and also if
        // one of its calls raises.
        rtl::ScopeExit libera{[aviso] { aviso->Free(); }};
        aviso->Dados(cab ? cab->Q_Nota_Entrada : nullptr, MainTable);
        aviso->ChamaTela(faltaIcms, faltaIpi, faltaPis);
    }
    LimpaImpostosEntradaAutomatico();
    if (DBEdit1->isEnabled()) SetActiveControl(DBEdit1);
    return false;
}

// Checks the item's taxes before it is stored, one after another, and stops at the first refusal,
// so the clerk deals with one problem at a time. Nothing is written to the item here.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaImpostosGravacao(bool importacaoXml) {
    namespace tr = purchase::taxrules;
    auto* cab = NotaCabecalho();
    auto cabecalho = [cab](const char* c) -> QVariant {
        auto* f = cab ? cab->Q_Nota_Entrada->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? f->Value() : QVariant();
    };
    // A header with any other country code is accepted without further checks. The same happens
    // when the header or the column is missing, since a null turns into 0.
    if (cabecalho("CODIGO_PAIS").toInt() != 55) return true;
    auto edit = [this](const char* nome) { return qobject_cast<DBEdit*>(controle(nome)); };
    const double cfop = Campo("CODIGO_NATUREZA_OPERACAO").AsFloat();
    // For an item imported from XML only the CFOP's own check is skipped; the credit base, the
    // credit type and the tax situations are still checked.
    if (!importacaoXml && !tr::ValidaCFOPEntrada(cfop)) return false;
    if (!tr::ValidaBaseCreditoCFOP(edit("DBEditDescBaseCredito"), cfop, Campo("CODIGO_BASE_CREDITO").AsInteger())) return false;
    if (!tr::ValidaTipoCreditoCFOP(edit("DBEditDescTipoCredito"), cfop, Campo("CODIGO_TIPO_CREDITO").AsInteger())) return false;
    // The category's transfer flag is read here because the ICMS check below needs it along with
    // the tax situation.
    const int transferencia =
        int(tr::LeiturasDaExecucao::Le(Q_Categoria_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")}})
                ->inteiro("NOTA_TRANSFERENCIA_ICMS"));
    if (!tr::ValidaSituacaoTributariaICMS(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), true, edit("DBEdit4"), transferencia,
                                          edit("DBEdit44"), nullptr, cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA").toString(), 0))
        return false;
    if (!tr::ValidaSituacaoTributariaIPI(Campo("SITUACAO_TRIBUTARIA_IPI").AsString(), true, edit("DBEdit5"), edit("DBEdit48"), nullptr))
        return false;
    const QString pis = Campo("SITUACAO_TRIBUTARIA_PIS").AsString();
    if (!tr::ValidaSituacaoTributariaPISCOFINS(pis, true, edit("DBEdit53"), edit("DBEdit56"), edit("DBEdit54"), edit("DBEdit57"), nullptr,
                                               nullptr))
        return false;
    // The last check gives the final answer: it compares the PIS/COFINS situation with the note's
    // supplier, and is reached only when all the earlier ones passed.
    return tr::ValidaSituacaoPISCOFINSPessoaFisica(pis, cabecalho("CODIGO_FORNECEDOR").toLongLong());
}

}  // namespace purchase::item
