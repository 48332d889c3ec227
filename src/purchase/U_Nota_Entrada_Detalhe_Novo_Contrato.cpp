// "Contrato Despesas" of the purchase-note screen: the supplier's expense contract and the open
// instalment (a payable title of the contract) the note settles instead of payables of its own,
// the due-date rule against the entry date, and the payable buttons of such a note. A typed
// instalment number is looked up in the note's contract and its title's key is stored with it.
#include <QBoxLayout>

#include <vector>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "purchase/ContratoNotaEntrada_SQL.h"
#include "purchase/OrdensGadoNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchase {

using platform::db::Sql;
using namespace platform::ui;

namespace {

QString textoContrato(const char* t) { return QString::fromUtf8(t); }

const char kSemFornecedor[] = "É necessário informar o fornecedor!";
const char kVencimentoAnterior[] =
    "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!";

}  // namespace

// Rearranges the group box, which arrives with its edits already in a layout, then attaches the
// handlers. The header query of the module gets its money format here too, so Modulo() must be
// available by now.
void TF_Nota_Entrada_Detalhe_Novo::ligaContrato() {
    // The edits on one line, the instalment's value and the contract's description under them.
    std::vector<QWidget*> edicoes;
    QLayout* antigo = grbContratoDespesas->layout();
    // The edits are collected before the old layout goes, as it is the only list of them and of
    // their order. Items that are not widgets, such as stretches, give null and are left out.
    for (int i = 0; i < antigo->count(); ++i)
        if (QWidget* w = antigo->itemAt(i)->widget()) edicoes.push_back(w);
    // Deleting a Qt layout leaves its widgets alive, since they belong to the group box. It must
    // be gone before the next line, because a widget that still has a layout does not take a
    // second one.
    delete antigo;
    auto* v = new QVBoxLayout(grbContratoDespesas);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(2);
    auto* linha = new QHBoxLayout;
    for (QWidget* w : edicoes) linha->addWidget(w);
    linha->addStretch();
    v->addLayout(linha);
    auto* valores = new QHBoxLayout;
    txtValor = new DBText(grbContratoDespesas, QStringLiteral("txtValor"), DS_Nota_Entrada, QStringLiteral("VALOR_TITULO"));
    txtValor->setMinimumWidth(80);
    valores->addWidget(txtValor);
    lblDescricaoContrato =
        new DBText(grbContratoDespesas, QStringLiteral("lblDescricaoContrato"), DS_Nota_Entrada, QStringLiteral("DESCRICAO_CONTRATO"));
    valores->addWidget(lblDescricaoContrato, 1);
    v->addLayout(valores);
    // The instalment's value in money format, on the header as it is and as it opens again.
    const auto formato = [](platform::db::DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR_TITULO"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    auto* cabecalho = Modulo()->Q_Nota_Entrada;
    // The handler already on the header is kept and runs first, then the format is applied. It is
    // copied into the lambda before the assignment replaces it; without that copy, whatever it did
    // on opening would be lost.
    cabecalho->AfterOpen = [formato, antes = cabecalho->AfterOpen](platform::db::DataSet& d) {
        if (antes) antes(d);
        formato(d);
    };
    // A header that is already open will not raise AfterOpen now, so its field is formatted at
    // once.
    if (cabecalho->Active()) formato(*cabecalho);
    btnContrato->OnClick = [this](QObject* s) { btnContratoClick(s); };
    btnParcela->OnClick = [this](QObject* s) { btnParcelaClick(s); };
    edtContrato->OnExit = [this](QObject* s) { edtContratoExit(s); };
    edtDataVencimento->OnExit = [this](QObject* s) { edtDataVencimentoExit(s); };
    edtContrato->OnKeyDown = [this](QObject*, int& k, Qt::KeyboardModifiers) { buscaComF3(k, btnContrato); };
    edtParcela->OnKeyDown = [this](QObject*, int& k, Qt::KeyboardModifiers) { buscaComF3(k, btnParcela); };
}

// Only status "A" or "D" lets the exit handlers touch the contract fields. On a note in any other
// status, leaving those edits does nothing.
bool TF_Nota_Entrada_Detalhe_Novo::contratoEditavel() const {
    const QString situacao = Campo("SITUACAO").AsString();
    return situacao == QLatin1String("A") || situacao == QLatin1String("D");
}

// Works in two passes: the first looks for a field that holds something, the second clears them
// all. With just VALOR_TITULO filled, the header enters edit and every listed field is cleared;
// with all of them null it stays as it is. Names the header does not have are skipped in both
// passes.
void TF_Nota_Entrada_Detalhe_Novo::limpaCamposContrato(std::initializer_list<const char*> campos) {
    bool algum = false;
    for (const char* c : campos)
        if (auto* f = MainTable->FindField(QString::fromLatin1(c)); f && !f->IsNull()) algum = true;
    // A header with nothing to clear is not put into edit.
    if (!algum) return;
    if (!MainTable->Editing()) MainTable->Edit();
    for (const char* c : campos)
        if (auto* f = MainTable->FindField(QString::fromLatin1(c))) f->Clear();
}

// Searches the contracts of the note's supplier and stores the one chosen. The description and the
// move to the instalment are left to edtContratoExit, so a typed and a chosen contract end the
// same way.
void TF_Nota_Entrada_Detalhe_Novo::btnContratoClick(QObject*) {
    // 1.
    FocaSePuder(edtContrato);
    // 2.
    if (Campo("CODIGO_FORNECEDOR").IsNull()) {
        limpaCamposContrato({"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"});
        // No return follows, so the search below counts on Recusa leaving the method. The fields
        // are cleared before it for the same reason.
        Recusa(textoContrato(kSemFornecedor), MsgDlgType::mtWarning);
    }
    // 3.
    const QVariant escolha = velmo::PesquisaPalavras5(
        PesquisaContratoNota_SQL,
        {{"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR").Value()}, {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}},
        1, 2, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    // 4.
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("ID_CONTRATO").SetValue(escolha);
    edtContrato->refresh();
    edtContratoExit(btnContrato);
}

// Brings the other contract fields into line with the contract number: an empty number clears
// them, a number without a supplier is refused, and otherwise the description is read again. The
// commit comes first because each step reads the header field.
void TF_Nota_Entrada_Detalhe_Novo::edtContratoExit(QObject*) {
    if (!MainTable || !contratoEditavel()) return;
    edtContrato->CommitPendingEdit();
    // 1.
    if (Campo("ID_CONTRATO").IsNull()) {
        // Without a contract the instalment has no meaning, so the key of its title is dropped
        // along with its number, value and due date.
        limpaCamposContrato(
            {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA", "SEQUENCIAL_TITULO_PAGAR"});
        return;
    }
    // 2.
    if (Campo("CODIGO_FORNECEDOR").IsNull()) {
        limpaCamposContrato({"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"});
        Recusa(textoContrato(kSemFornecedor), MsgDlgType::mtWarning, edtContrato);
    }
    // 3. The instalment stays as chosen.
    const QVariant descricao = Sql(DescricaoContratoPendente_SQL, {{"ID_CONTRATO", Campo("ID_CONTRATO").Value()},
                                                                   {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}})
                                   .Value();
    auto& campo = Campo("DESCRICAO_CONTRATO");
    // Written only when it differs, so passing through the field with the same contract does not
    // put the header into edit.
    if (campo.Value() != descricao) {
        if (!MainTable->Editing()) MainTable->Edit();
        campo.SetValue(descricao);
    }
    // The instalment is the next thing to fill in, also after a choice made with the search
    // button, as that path ends here too.
    FocaSePuder(edtParcela);
}

// Instalments are searched within one contract, so the contract must be there first. As in
// btnContratoClick, the search counts on Recusa not returning.
void TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick(QObject*) {
    // 1.
    FocaSePuder(edtParcela);
    // 2.
    if (Campo("ID_CONTRATO").IsNull()) {
        limpaCamposContrato({"NUMERO_TITULO"});
        Recusa(textoContrato("É necessário informar o contrato antes de pesquisar a parcela!"), MsgDlgType::mtWarning);
    }
    // 3.
    const QVariant escolha = velmo::PesquisaPalavras5(
        PesquisaParcelaContrato_SQL,
        {{"ID_CONTRATO", Campo("ID_CONTRATO").Value()}, {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}}, 1, 2, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    // 4.
    if (!MainTable->Editing()) MainTable->Edit();
    // The search gives the title's key, and the number the clerk sees is read from that key. Both
    // must be stored before edtParcelaExit is called, as its query takes the two of them to find
    // the instalment's value and due date.
    Campo("SEQUENCIAL_TITULO_PAGAR").SetValue(escolha);
    Campo("NUMERO_TITULO").SetValue(Sql(NumeroParcelaContrato_SQL, {{"SEQUENCIAL_TITULO_PAGAR", escolha}}).Value());
    edtParcela->refresh();
    edtParcelaExit(btnParcela);
}

// Completes the instalment from its number: key, due date and value come from the title found in
// the note's contract. btnParcelaClick calls it after a choice, so the details are filled in this
// one place.
void TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit(QObject*) {
    if (!MainTable || !contratoEditavel()) return;
    edtParcela->CommitPendingEdit();
    // 1.
    if (Campo("NUMERO_TITULO").AsString().trimmed().isEmpty()) {
        // A number made of spaces counts as empty because of the trim. The contract itself stays,
        // as only the instalment was given up.
        limpaCamposContrato({"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"});
        return;
    }
    // 2.
    if (Campo("ID_CONTRATO").IsNull()) {
        limpaCamposContrato({"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"});
        Recusa(textoContrato("É necessário informar o contrato!"), MsgDlgType::mtWarning, edtParcela);
    }
    // 3. The typed number of the note's contract names the instalment; its key goes with it, so
    // the note never keeps the key of an instalment it no longer shows.
    Sql consulta(ParcelaLivreContrato_SQL, {{"ID_CONTRATO", Campo("ID_CONTRATO").Value()},
                                            {"NUMERO_TITULO", Campo("NUMERO_TITULO").AsString().trimmed()},
                                            {"SEQUENCIAL_TITULO_PAGAR", Campo("SEQUENCIAL_TITULO_PAGAR").Value()},
                                            {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    auto& p = consulta.Open();
    if (p.IsEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    // The four fields are taken from the same row, so they always describe one title. The number
    // is written back as the title has it, which also replaces any spaces typed around it.
    Campo("SEQUENCIAL_TITULO_PAGAR").SetValue(p.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Campo("VENCIMENTO_PARCELA").SetValue(p.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
    Campo("NUMERO_TITULO").SetValue(p.FieldByName(QStringLiteral("NUMERO_TITULO")).Value());
    Campo("VALOR_TITULO").SetValue(p.FieldByName(QStringLiteral("VALOR")).Value());
}

// True when the instalment falls due before the entry date. Only the dates are compared: an entry
// at 15:00 on the 10th and an instalment due on the 10th pass, one due on the 9th does not. If
// either date is missing there is nothing to compare and the answer is false.
bool TF_Nota_Entrada_Detalhe_Novo::vencimentoParcelaAnterior() const {
    const auto& vencimento = Campo("VENCIMENTO_PARCELA");
    const auto& entrada = Campo("DATA_ENTRADA");
    return !vencimento.IsNull() && !entrada.IsNull() && vencimento.AsDateTime().date() < entrada.AsDateTime().date();
}

// Applies only to notes with contrato_despesa equal to 1. The commit is needed because
// vencimentoParcelaAnterior reads the header field and would otherwise compare the date from
// before the typing.
void TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit(QObject*) {
    if (!MainTable || contrato_despesa != 1) return;
    edtDataVencimento->CommitPendingEdit();
    if (vencimentoParcelaAnterior()) Recusa(textoContrato(kVencimentoAnterior), MsgDlgType::mtError, edtDataVencimento);
}

// Sets the payable buttons in two special cases and leaves them alone in all others. The value 2
// is tested first, so it switches all three off even on a note with a contract.
void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar() {
    // 1.
    if (vObrigatorioTituloPagar == 2) {
        botoesTitulos(false, false, false);
        return;
    }
    // 2.
    if (contrato_despesa != 1) return;
    // 3-4. The contract's instalment is the note's payable: it may only be changed.
    const bool titulos = Q_Titulo_Pagar->Active() && !Q_Titulo_Pagar->IsEmpty();
    botoesTitulos(false, titulos && v_credito_icms_ativo_permanente == 0, false);
}

// Refuses the note when its category demands cattle orders and none is linked. A list of orders
// that is not open counts as empty, so it must have been opened before this check. With
// exigeOrdens false the check is skipped.
void TF_Nota_Entrada_Detalhe_Novo::verificaOrdensGadoCategoria(bool exigeOrdens) {
    // Not while the add action saves the note to link the first order.
    if (exigeOrdens && valida_ordem_compra_animais && (!qryOrdCompAnimais->Active() || qryOrdCompAnimais->IsEmpty()))
        Recusa(textoContrato("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"), MsgDlgType::mtError);
}

// The same date rule as on leaving edtDataVencimento, but applied to the stored note, so it also
// catches an entry date changed afterwards. With an instalment due on the 10th, moving the entry
// to the 12th is refused here. It needs a contract on the note, and no edit is passed to Recusa to
// return to.
void TF_Nota_Entrada_Detalhe_Novo::verificaVencimentoContrato() {
    if (contrato_despesa == 1 && !Campo("ID_CONTRATO").IsNull() && vencimentoParcelaAnterior())
        Recusa(textoContrato(kVencimentoAnterior), MsgDlgType::mtError);
}

}  // namespace purchase
