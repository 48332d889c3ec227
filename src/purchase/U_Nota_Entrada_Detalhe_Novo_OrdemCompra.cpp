// The purchase orders the note delivers, in the group "Ordem Compra": the links added through the
// order dialog and removed, the checks before a link is stored, the items the note gets
// from its orders, and the order history of an item.
#include "frame/MontagemTela.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/OrdemCompraNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Sql;
using namespace platform::ui;

namespace {

// The messages hold accented letters in UTF-8, so they are converted explicitly before they reach
// a dialog.
QString textoOC(const char* t) { return QString::fromUtf8(t); }

// The cast is unchecked: the name passed must stay that of the class it is cast to. Adding,
// removing and the checks before a post all reach the dialog through here.
TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogoOrdem() {
    return static_cast<TF_Nota_Entrada_Detalhe_Ordem_Novo&>(DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Ordem_Novo"));
}

// Shared by the early check in b_add_ordemClick and the one before a link is stored, so both
// refuse with the same words.
const char kVariasOrdens[] =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra para a mesma "
    "nota fiscal. Por favor verifique.";

QString dataVinculo(const QVariant& v) { return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// Connects the list of linked orders to its handlers. AfterInsert ties a new link to the note and
// BeforePost checks it, so both must be in place before the order dialog inserts a row.
void TF_Nota_Entrada_Detalhe_Novo::montaOrdemCompra() {
    Q_Ordem_Compra_Entregue->AfterOpen = [](DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    Q_Ordem_Compra_Entregue->AfterInsert = [this](DataSet& d) { Q_Ordem_Compra_EntregueAfterInsert(d); };
    Q_Ordem_Compra_Entregue->BeforePost = [this](DataSet& d) { Q_Ordem_Compra_EntregueBeforePost(d); };
    Q_ItensOrdemCompra->SetSql(QString::fromUtf8(Q_ItensOrdemCompra_SQL));
    DS_ItensOrdemCompra = new DataSource(this, QStringLiteral("DS_ItensOrdemCompra"), Q_ItensOrdemCompra);
    b_Historico_OC->OnClick = [this](QObject* s) { b_Historico_OCClick(s); };
}

// The head office's number wins when it is filled. A CGC_MATRIZ of blanks only is trimmed to empty
// and falls back to CGC_FORNECEDOR. The order lookup before a post uses this value as its
// supplier.
QString TF_Nota_Entrada_Detalhe_Novo::fornecedorOrdemCompra() const {
    const QString matriz = Campo("CGC_MATRIZ").AsString().trimmed();
    return matriz.isEmpty() ? Campo("CGC_FORNECEDOR").AsString() : matriz;
}

namespace {
// 0: a note may be tied to one order only (also without a parameter row for the company).
int permiteVariasOrdens(TF_Nota_Entrada_Novo* modulo) {
    // A null module or a parameter dataset that is not open also gives 0, so the strict rule holds
    // whenever the setting can't be read.
    if (!modulo || !modulo->Q_NotaEntradaParametro->Active() || modulo->Q_NotaEntradaParametro->IsEmpty()) return 0;
    return int(modulo->Q_NotaEntradaParametro->FieldByName(QStringLiteral("PERMITE_VARIAS_ORDENS_COMPRA")).AsInteger());
}
}  // namespace

// Saves the header, lets the user add links in the order dialog, then runs the header's weight and
// exit handlers and saves again. Declining the question about existing items leaves before
// anything is saved.
void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick(QObject* sender) {
    if (!b_add_ordem->isEnabled()) return;
    // 1.
    if (!Campo("SEQUENCIAL_NOTA_ENTRADA").IsNull() &&
        Sql(ItensLancadosNota_SQL, {{"nota", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}}).Value().toLongLong() > 0 &&
        MessageDlg(textoOC("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    // 2.
    if (!MainTable->Editing()) MainTable->Edit();
    // The links take SEQUENCIAL_NOTA_ENTRADA from the header, and it may still be null on a new
    // note. Saving first comes before both the list's parameter and the dialog that inserts links.
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
    // 3. The note stays saved.
    auto& lista = *Q_Ordem_Compra_Entregue;
    // Looks only at a list that is already open. With a closed list the dialog still opens, and
    // Q_Ordem_Compra_EntregueBeforePost counts the stored links by query before a new one goes in.
    if (permiteVariasOrdens(modulo_) == 0 && lista.Active() && !lista.IsEmpty()) {
        MessageDlg(textoOC(kVariasOrdens), MsgDlgType::mtError, mbOK);
        return;
    }
    // 4.
    lista.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    if (!lista.Active()) lista.Open();
    // 5.
    dialogoOrdem().NovoRegistro(Q_Ordem_Compra_Entregue);
    // 6.
    PesoNota();
    // These exit handlers are called directly because the user has not left the edits. They run
    // after the dialog, when the links are in place, and before the second Grava, which stores
    // what they change in the header.
    DBEdit7Exit(sender);
    DBEdit29Exit(sender);
    // 7.
    if (!MainTable->Editing()) MainTable->Edit();
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick(QObject*) {
    // The items generated from the order and the header amounts stay as they are.
    if (!b_exclui_ordem->isEnabled() || !Q_Ordem_Compra_Entregue->Active() || Q_Ordem_Compra_Entregue->IsEmpty()) return;
    dialogoOrdem().ExcluiRegistro(Q_Ordem_Compra_Entregue);
}

// Fills the link's note key as soon as the row is created, so the dialog need not supply it. The
// value is the header's current one, which is why b_add_ordemClick saves the note first.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
}

// Runs before each link is stored: the one-order rule, the presence of a number, the lookup of the
// order, the copy of its data and the date check, in that order. The steps rely on Recusa not
// returning, as the copy reads the row that the lookup must have found.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost(DataSet& d) {
    auto& dialogo = dialogoOrdem();
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    const auto& numero = d.FieldByName(QStringLiteral("NUMERO_ORDEM"));
    // 1.
    if (permiteVariasOrdens(modulo_) == 0 && !numero.IsNull() &&
        Sql(VinculosOrdemCompraNota_SQL, {{"nota", nota}}).Value().toLongLong() > 0)
        Recusa(textoOC(kVariasOrdens), MsgDlgType::mtError, dialogo.DBEdit1);
    // 2.
    if (numero.IsNull()) rtl::Abort();
    // 3. The conditions of the search, so that a typed number gets no order the search refuses.
    Sql consulta(OrdemCompraDoVinculo_SQL, {{"numero_ordem", numero.Value()},
                                            {"fornecedor", fornecedorOrdemCompra()},
                                            {"codigo_empresa", Campo("CODIGO_EMPRESA").Value()}});
    // The number alone does not settle the order: supplier and company are part of the lookup too,
    // so an order of another supplier comes back empty and is refused.
    auto& o = consulta.Open();
    if (o.IsEmpty()) Recusa(textoOC("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"), MsgDlgType::mtError, dialogo.DBEdit1);
    // 4.
    for (const char* c : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
        d.FieldByName(QString::fromLatin1(c)).SetValue(o.FieldByName(QString::fromLatin1(c)).Value());
    // 5. By day: an order of the note's own day passes.
    const QVariant emissaoOrdem = o.FieldByName(QStringLiteral("DATA_EMISSAO")).Value();
    // With validar_emissao_compra on, an order issued on 11/03 is refused for a note of 10/03,
    // while one of 10/03 at 15:00 passes for a note of 10/03 at 08:00. If either date is null the
    // comparison is skipped.
    const QVariant emissaoNota = Campo("DATA_EMISSAO").Value();
    if (validar_emissao_compra() && !emissaoNota.isNull() && !emissaoOrdem.isNull() &&
        emissaoNota.toDateTime().date() < emissaoOrdem.toDateTime().date())
        Recusa(textoOC("A emissão da ordem compra (") + dataVinculo(emissaoOrdem) + textoOC(") não pode ser maior que a emissão da nota (") +
                   dataVinculo(emissaoNota) + QStringLiteral(") !"),
               MsgDlgType::mtError, dialogo.DBEdit1);
}

// One statement creates the items in the database for the given note. Q_Item_Entrada is not
// reopened here.
void TF_Nota_Entrada_Detalhe_Novo::GeraItensEntrada(qint64 sequencial_nota) {
    Sql(GeraItemEntradaNota_SQL, {{"sequencial_nota", sequencial_nota}}).Exec();
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaBotaoHistoricoOC() {
    // Only an item whose material one of the note's orders bought has an order history.
    const bool ordens = Q_Ordem_Compra_Entregue->Active() && !Q_Ordem_Compra_Entregue->IsEmpty();
    // Tested before the item's field is read and before the query runs, so without orders or items
    // the button is hidden at no cost to the database.
    if (!ordens || !Q_Item_Entrada->Active() || Q_Item_Entrada->IsEmpty()) {
        b_Historico_OC->setVisible(false);
        return;
    }
    const QString material = Q_Item_Entrada->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString();
    const QVariant comprado = Sql(MaterialNasOrdensDaNota_SQL, {{"nota", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                                                {"material", material}})
                                  .Value();
    // The null test matters for an item with an empty material code: a null result turns into an
    // empty text and would otherwise count as a match.
    b_Historico_OC->setVisible(!comprado.isNull() && comprado.toString() == material);
}

// Loads the current item's order line, uses its keys to load the notes shown in the history
// window, and shows that window modally.
void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick(QObject*) {
    // 1.
    auto& itens = *Q_ItensOrdemCompra;
    // Closed first so that Open runs the query again with the current note and material instead of
    // keeping the rows of the item shown before.
    itens.Close();
    itens.ParamByName(QStringLiteral("sequencial_nota_entrada")).setValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    itens.ParamByName(QStringLiteral("codigo_material")).setValue(Q_Item_Entrada->FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
    itens.Open();
    // 2.
    Form* criada = ScreenRegistry::Create(QStringLiteral("TF_Nota_Entrada_Detalhe_OC_Novo"), nullptr);
    auto* janela = qobject_cast<TF_Nota_Entrada_Detalhe_OC_Novo*>(criada);
    if (!janela) {
        // A form of another class was still created, so it is freed before leaving. If nothing was
        // created there is nothing to free.
        if (criada) criada->Free();
        ScreenRegistry::NotAvailable();
        return;
    }
    auto& notas = *janela->Q_Notas;
    notas.Close();
    // The year, number and material come from the row itens stands on after opening, so itens must
    // be open before these parameters are set.
    notas.ParamByName(QStringLiteral("ANO_ORDEM_COMPRA")).setValue(itens.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value());
    notas.ParamByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setValue(itens.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value());
    notas.ParamByName(QStringLiteral("CODIGO_MATERIAL")).setValue(itens.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
    notas.Open();
    // 3.
    for (const char* c : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"})
        itens.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("#,###,###,##0.00");
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
        itens.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("#,###,###,##0.0000 UN");
    // The window shows this form's own dataset, not a copy, so Q_ItensOrdemCompra has to stay open
    // while the window is up.
    janela->DS_ItensOrdemCompra->SetDataSet(Q_ItensOrdemCompra);
    // 4.
    janela->DBText3->setText(itens.FieldByName(QStringLiteral("CODIGO_DESCRICAO_MATERIAL")).AsString());
    // 5.
    janela->ShowModal();
    // ShowModal returns once the window is closed. Each click creates a new window, so it is freed
    // here and must not be used afterwards.
    janela->Free();
}

}  // namespace purchase
