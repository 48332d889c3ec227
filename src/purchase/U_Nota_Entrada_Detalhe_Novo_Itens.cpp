// The items tab of the note screen: the list's events (the defaults of a new item, the refresh
// after a stored one, the questions before one is removed), the add, modify and delete commands,
// the note's weight and the refresh of every item's average unit cost.
#include <utility>

#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/ItensNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Sql;
using namespace platform::ui;

namespace {

// The messages hold accented letters in UTF-8, which fromLatin1 would garble; column names are
// plain ASCII and go through fromLatin1.
QString textoItens(const char* s) { return QString::fromUtf8(s); }

// Gives the item screen if it already exists and does not create it. The list's events can run
// without that screen, so callers test for null.
TF_Nota_Entrada_Detalhe_Item_Novo* telaDoItem() {
    return F_Nota_Entrada_Detalhe_Item_Novo.Assigned() ? &*F_Nota_Entrada_Detalhe_Item_Novo : nullptr;
}

// A column the list may not bring (a later module's) is left alone.
void poeNoItem(DataSet& d, const char* coluna, const QVariant& valor) {
    if (auto* f = d.FindField(QString::fromLatin1(coluna))) f->SetValue(valor);
}

void formatosItens(DataSet& d, const char* formato, std::initializer_list<const char*> colunas) {
    for (const char* c : colunas)
        if (auto* f = d.FindField(QString::fromLatin1(c))) f->DisplayFormat = QString::fromLatin1(formato);
}

}  // namespace

// The note's supplier is registered in another country than Brazil (55).
static bool fornecedorEstrangeiro(const QVariant& fornecedor) {
    // A note without supplier, a supplier not found and one without a country all count as not
    // foreign. The row is tested before the country is read.
    if (fornecedor.isNull()) return false;
    Sql leitura(PaisEntidadeFornecedor_SQL, {{"CODIGO_FORNECEDOR", fornecedor}});
    auto& d = leitura.Open();
    const auto& pais = d.FieldByName(QStringLiteral("CODIGO_PAIS"));
    return !d.IsEmpty() && !pais.IsNull() && pais.AsInteger() != 55;
}

// Ties the list's events to their handlers. vSelecao tells a tick from a real change: starting an
// insert or an edit clears it, and the handlers after a post and after a scroll do nothing while
// it is set. Code that ticks rows therefore has to set it after Edit, or BeforeEdit clears it
// again.
void TF_Nota_Entrada_Detalhe_Novo::ligaEventosItens() {
    auto& q = *Q_Item_Entrada;
    q.AfterOpen = [](DataSet& d) {
        formatosItens(d, "###,###,##0.00",
                 {"VALOR_TOTAL", "I.VALOR_TOTAL", "VALOR_IPI", "VALOR_MERCADORIA", "IPI", "PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO",
                  "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_BASE_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "BASE_CALCULO_ICMS_ST",
                  "VALOR_ICMS_ST", "VALOR_ICMS_NFE", "BASE_CALCULO_ICMS", "VALOR_FRETE", "VALOR_IPI_NFE", "BASE_CALCULO_IPI",
                  "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_ISS", "VALOR_ISS",
                  "DESPESAS_ACESSORIAS", "DESPESAS_ADUANEIRAS", "IOF", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO",
                  "BASE_CALCULO_ICMS_ST_RETIDO", "DESCONTO_NOTA", "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_VALOR_ICMS",
                  "IMPRIME_OBS_BASE_CALCULO_ICMS", "DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO",
                  "DIFAL_VALOR_COMBATE_POBREZA", "BASE_DIFERENCIAL_ALIQUOTA", "VALOR_DESONERACAO", "VALOR_ICMS_DESTACADO_NFE",
                  "VALOR_DIFERENCIAL_ALIQUOTA", "VALOR_ICMS_ISENTAS", "VALOR_ICMS_OUTRAS", "VALOR_IPI_ISENTAS", "VALOR_IPI_OUTRAS",
                  "BASE_PIS_MI", "BASE_PIS_NT", "BASE_PIS_EX", "BASE_COFINS_MI", "BASE_COFINS_NT", "BASE_COFINS_EX", "BASE_CREDITO_PIS",
                  "VALOR_CREDITO_PIS", "BASE_CREDITO_COFINS", "VALOR_CREDITO_COFINS", "DIFERENCIAL_ALIQUOTA"});
        formatosItens(d, "###,###,##0.0000", {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"});
        formatosItens(d, "###,##0.0000000", {"VALOR_UNITARIO"});
        formatosItens(d, "###,##0.000000", {"CUSTO_MEDIO"});
        formatosItens(d, ",0.0000000", {"VALOR_UNITARIO_ITEM"});
        formatosItens(d, ",0.0000", {"QUANTIDADE_UND", "ICMS_DIFERIDO", "ADREMICMSRETEN", "ADREMICMSRET", "PERCENTUAL_DESTINO"});
        formatosItens(d, ",0.000", {"VALOR_BASE_CIAP_BEM"});
        formatosItens(d, ",0.00",
                 {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM", "VALOR_ORIGINAL_CIAP_BEM", "QBCMONORETEN",
                  "VICMSMONORETEN", "QBCMONORET", "VICMSMONORET"});
        // Boxes of a composed product are counted with decimals, whole boxes otherwise.
        if (auto* f = d.FindField(QStringLiteral("QUANTIDADE_CAIXA"))) {
            // The flag is read only when the list has a row; an empty list, or one without the
            // column, gets the whole-number format.
            const auto* c = d.FindField(QStringLiteral("POSSUI_COMPOSICAO"));
            f->DisplayFormat = c && !d.IsEmpty() && c->AsInteger() != 0 ? QStringLiteral(",0.00") : QStringLiteral(",0");
        }
        formatosItens(d, "#0.00",
                 {"ALIQUOTA_ICMS_ST", "CREDITO_PRESUMIDO_PIS_COFINS", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ISS", "ALIQUOTA_ICMS_ST_RETIDO",
                  "ALIQUOTA_RED_ICMS_ST_RETIDO", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPORT_VALOR_ADICIONAL_RENOV",
                  "DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_ALIQUOTA_REDUCAO_DESTINO",
                  "DIFAL_ALIQUOTA_INTERESTADUAL", "DIFAL_PERCENTUAL_POBREZA", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM"});
        formatosItens(d, "#0.0000", {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"});
    };
    q.BeforeInsert = [this](DataSet&) { vSelecao = false; };
    q.BeforeEdit = [this](DataSet&) { vSelecao = false; };
    q.AfterInsert = [this](DataSet& d) { Q_Item_EntradaAfterInsert(d); };
    q.AfterEdit = [this](DataSet& d) { Q_Item_EntradaAfterEdit(d); };
    // What the item record never stores empty: the amounts, quantities and flags as 0, the
    // reduction reason of the single-phase ICMS as 9.
    q.BeforePost = [this](DataSet& d) {
        // The handler runs before the defaults, so it still sees which fields were left empty, and
        // a value it sets is not replaced. What is still null afterwards gets the default.
        Q_Item_EntradaBeforePost(d);
        for (const char* c : {"VALOR_TOTAL", "QUANTIDADE", "QUANTIDADE_CONFERIDA", "VALOR_UNITARIO", "PERCENTUAL_DESCONTO",
                              "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "REDUCAO_ICMS", "CREDITA_ICMS", "CREDITA_IPI",
                              "QUANTIDADE_CONVERSAO", "VALOR_MERCADORIA", "VALOR_IPI", "QUANTIDADE_UND", "ALIQUOTA_DESONERACAO",
                              "VALOR_DESONERACAO", "LIBERA_VALOR_DESONERACAO1", "LIBERA_QBCMONORETEN", "LIBERA_VICMSMONORETEN",
                              "LIBERA_QBCMONORET", "LIBERA_VICMSMONORET", "DESCONTO_NOTA", "DESPESAS_ACESSORIAS", "PRECOCE"})
            if (auto* f = d.FindField(QString::fromLatin1(c)); f && f->IsNull()) f->SetValue(0);
        if (auto* f = d.FindField(QStringLiteral("MOTREDADREM")); f && f->IsNull()) f->SetValue(9);
    };
    q.AfterPost = [this](DataSet& d) { Q_Item_EntradaAfterPost(d); };
    q.BeforeDelete = [this](DataSet& d) { Q_Item_EntradaBeforeDelete(d); };
    q.AfterDelete = [this](DataSet& d) { Q_Item_EntradaAfterDelete(d); };
    q.AfterScroll = [this](DataSet& d) { Q_Item_EntradaAfterScroll(d); };
    // Groups of the list close before another item becomes current (walks with the list quiet
    // leave the grid alone).
    q.BeforeScroll = [this](DataSet& d) {
        // The walks over the list in this code, for deleting, recalculating and checking
        // apportionment, turn the controls off; without this test each row they step on would fold
        // the clerk's groups.
        if (d.ControlsDisabled()) return;
        auto& g = *view_ItensEntrada;
        // From the last row up, because folding a group shifts the rows below it. With groups at
        // rows 0 and 4, folding 4 leaves 0 in place, while folding 0 first would move the second
        // group to row 1.
        for (int r = g.ViewRowCount() - 1; r >= 0; --r)
            if (g.IsGroupRow(r) && g.GroupExpanded(r)) g.SetGroupExpanded(r, false);
    };
}

// ---- New item, item in edit.

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert(DataSet& d) {
    // Fills a new item in a fixed order, where later steps have the last word: the tax codes of
    // steps 11 and 12 are set after step 10 has called the item screen's exit handler, so they
    // stand whatever that handler did. The new row is not posted here.
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    auto* item = telaDoItem();
    // 1-2.
    Q_Item_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
    // Modifying an item locks this field, so it is freed again for a new one, whose material has
    // yet to be chosen.
    d.FieldByName(QStringLiteral("CODIGO_MATERIAL")).ReadOnly = false;
    if (item) item->LiberaMaterial(true);
    // 3.
    Sql categoria(CategoriaNovoItem_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
    auto& c = categoria.Open();
    const bool temCategoria = !c.IsEmpty();
    // With no category found, the new item credits ICMS and does not credit IPI; otherwise the
    // category decides both.
    poeNoItem(d, "CREDITA_ICMS", temCategoria ? c.FieldByName(QStringLiteral("CREDITA_ICMS")).Value() : QVariant(1));
    poeNoItem(d, "CREDITA_IPI", temCategoria ? c.FieldByName(QStringLiteral("CREDITA_IPI")).Value() : QVariant(0));
    poeNoItem(d, "CREDITA_PIS", 0);
    poeNoItem(d, "CREDITA_COFINS", 0);
    // 4.
    poeNoItem(d, "SEQUENCIAL_NOTA_ENTRADA", nota);
    poeNoItem(d, "SEQUENCIAL_ITEM_ENTRADA", velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_item_entrada")));
    // 5.
    for (const char* z : {"VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "VALOR_MERCADORIA", "APLICACAO_DIRETA",
                          "VALOR_BASE_DEPRECIACAO_BEM", "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA",
                          "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "GERAR_CIAP_BEM", "CREDITA_ICMS_ST", "BASE_CALCULO_ICMS_ST",
                          "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "DESPESAS_ACESSORIAS",
                          "TRIBUTACAO_ALTERADA_MANUAL", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
                          "CREDITO_PRESUMIDO_PIS_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS",
                          "VALOR_ISS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO",
                          "DESPESAS_ADUANEIRAS", "IOF", "DESTACA_IPI_BASE_CALCULO_ICMS", "DESCONTO_NOTA", "VALOR_ICMS_ST_RETIDO",
                          "IMPRIME_OBS_LIVROS"})
        poeNoItem(d, z, 0);
    poeNoItem(d, "CALCULAR_DEPRECIACAO", 1);
    // 6.
    poeNoItem(d, "CREDITA_DIFERENCIAL_ALIQUOTA", temCategoria ? c.FieldByName(QStringLiteral("CREDITA_DIFERENCIAL_ALIQUOTA")).Value() : QVariant());
    // 7.
    for (const char* z : {"IMPORT_VALOR_ADICIONAL_RENOV", "NAO_CONSIDERA_DESCONTO", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1",
                          "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1", "LIBERA_RETENCAO_PRINCIPAL",
                          "LIBERA_RETENCAO_ADICIONAL", "BASE_DIFERENCIAL_ALIQUOTA", "LIBERA_BASE_DIF_ALIQUOTA", "ICMS_DIFERIDO",
                          "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO", "LIBERA_VALOR_DESONERACAO1", "VALOR_ICMS_DESTACADO_NFE",
                          "ALIQUOTA_ESTADO_ORIGEM", "VALOR_DIFERENCIAL_ALIQUOTA", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
                          "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "PERCENTUAL_DESTINO"})
        poeNoItem(d, z, 0);
    poeNoItem(d, "TPVIA_TRANSPORTE_INTERMEDIARIO", 1);
    poeNoItem(d, "IMPORT_TIPO_INTERMEDIADOR", 1);
    poeNoItem(d, "MOTREDADREM", 9);
    // 8.
    const int paisEmpresa = modulo_ ? modulo_->CODIGO_PAIS_EMPRESA().toInt() : 0;
    // For a company of country 5860, step 12 sets the same code whatever the supplier, so the
    // supplier's country is not even queried. Without the module the country counts as 0 and the
    // supplier decides.
    if (paisEmpresa != 5860 && fornecedorEstrangeiro(Campo("CODIGO_FORNECEDOR").Value())) poeNoItem(d, "SITUACAO_TRIBUTARIA_IPI", QStringLiteral("003"));
    // 9.
    if (temCategoria && c.FieldByName(QStringLiteral("IMPORTACAO")).AsInteger() == 1) poeNoItem(d, "TIPO_DI", 0);
    // 10.
    Sql ultimo(UltimoItemNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    auto& u = ultimo.Open();
    // A further item of the note starts with the operation code and tax situation of the last one;
    // a null there leaves the new item's field as it is. The first item of a note has nothing to
    // copy.
    if (!u.IsEmpty()) {
        const QVariant cfop = u.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Value();
        if (!cfop.isNull()) {
            poeNoItem(d, "CODIGO_NATUREZA_OPERACAO", cfop);
            // The field was filled by code, without the clerk leaving the edit box, so its exit
            // handler is called by hand, after the value is in place.
            if (item) item->DBEdit18Exit(item);
        }
        const QVariant cst = u.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Value();
        if (!cst.isNull()) poeNoItem(d, "CODIGO_SITUACAO_TRIBUTARIA", cst);
    }
    // 11.
    poeNoItem(d, "SITUACAO_TRIBUTARIA_PIS", QStringLiteral("70"));
    poeNoItem(d, "SITUACAO_TRIBUTARIA_COFINS", QStringLiteral("70"));
    // 12.
    if (paisEmpresa == 5860) poeNoItem(d, "SITUACAO_TRIBUTARIA_IPI", QStringLiteral("003"));
    // 13.
    poeNoItem(d, "PREV_POSSUI_CONTRIBUICAO", 0);
    if (item) {
        item->LiberaMaterial(true);
        item->MostraIntermediador();
    }
}

// Fills the IPI situation when an item enters edit, but only if it is blank: a code already there
// is kept. It is set to 003 for a foreign supplier, unless the company's country is 5860. As it
// writes to the row, merely opening an item for change can alter it.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterEdit(DataSet& d) {
    auto* ipi = d.FindField(QStringLiteral("SITUACAO_TRIBUTARIA_IPI"));
    if (!ipi || !ipi->AsString().trimmed().isEmpty()) return;
    if ((modulo_ ? modulo_->CODIGO_PAIS_EMPRESA().toInt() : 0) == 5860) return;
    bool estrangeiro;
    if (atualizandoCusto_) {
        // The supplier belongs to the header and is the same for the whole refresh run, so its
        // country is read at most once in a run, by the first item that needs it.
        // RecalculaCustoMedioItens resets the answer at the start, or a run for another note would
        // use the old one.
        if (!estrangeiroNoCusto_) estrangeiroNoCusto_ = fornecedorEstrangeiro(Campo("CODIGO_FORNECEDOR").Value());
        estrangeiro = *estrangeiroNoCusto_;
    } else {
        estrangeiro = fornecedorEstrangeiro(Campo("CODIGO_FORNECEDOR").Value());
    }
    if (estrangeiro) ipi->SetValue(QStringLiteral("003"));
}

// ---- Add, modify.

void TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick(QObject*) {
    if (!b_add_item->isEnabled()) return;
    auto& tela = DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Item_Novo");
    auto& item = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(tela);
    // 1. The item hangs on the stored header.
    if (!MainTable->Editing()) MainTable->Edit();
    // If Grava throws, the dialog does not open and releLista is not yet armed, so the list is not
    // reread either.
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
    // 2-3.
    rtl::ScopeExit releLista{[this] {
        // Runs however the dialog ends, by exception too: the fields are enabled or disabled anew
        // and the list shows what was stored.
        habilitaDesabilitaCampos();
        reabreLista(Q_Item_Entrada);
    }};
    item.NovoRegistro(Q_Item_Entrada);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick(QObject*) {
    if (!b_modifica_item->isEnabled()) return;
    // 1.
    if (!Q_Item_Entrada->Active() || Q_Item_Entrada->IsEmpty()) return;
    auto& item = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Item_Novo"));
    // 2-3.
    item.LiberaMaterial(false);
    // An existing item keeps its material: the dialog's control and the field itself are both
    // locked, so code that writes to the field meets the lock as well.
    Q_Item_Entrada->FieldByName(QStringLiteral("CODIGO_MATERIAL")).ReadOnly = true;
    velmo::NotaGeradaPorXML = false;
    // 4-5.
    rtl::ScopeExit releLista{[this] {
        // The lock is lifted on every way out, before the list is reread; left on, it would stay
        // on the field after the dialog.
        if (auto* f = Q_Item_Entrada->FindField(QStringLiteral("CODIGO_MATERIAL"))) f->ReadOnly = false;
        reabreLista(Q_Item_Entrada);
    }};
    item.AlteraRegistro(Q_Item_Entrada);
}

// ---- Delete.

int TF_Nota_Entrada_Detalhe_Novo::QuantidadeItensSelecionados() {
    // Counts the ticks through the grid's view, which leaves the list's current record where it
    // is. A null tick is not counted, and the value is compared as trimmed text.
    int n = 0;
    for (int i = 0; i < view_ItensEntrada->ViewRowCount(); ++i) {
        const QVariant v = view_ItensEntrada->ViewValue(i, QStringLiteral("SELECIONADO"));
        if (!v.isNull() && v.toString().trimmed() == QLatin1String("1")) ++n;
    }
    return n;
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick(QObject*) {
    if (!b_exclui_item->isEnabled()) return;
    auto& q = *Q_Item_Entrada;
    if (!q.Active() || q.IsEmpty()) return;
    const int marcados = QuantidadeItensSelecionados();
    // 1.
    if (Campo("IMPORTADA").AsInteger() == 1 && marcados != q.RecordCount()) {
        // An imported note loses its items together or not at all: with 4 of 5 ticked the command
        // stops here. With none ticked it stops here too, before the milder message of step 2.
        MessageDlg(textoItens("Atenção! \rSelecione Todos os itens para realizar a exclusão.\rNão é permitido excluir itens individuais "
                         "quando a Nota Fiscal for importada por XML"),
                   MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    // 2.
    if (marcados == 0) {
        MessageDlg(textoItens("Não há ítens selecionados!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // 3.
    if (MessageDlg(textoItens("Deseja excluir todos os registros selecionados?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // The whole selection goes in one transaction, each item with what hangs on it: a failure
    // leaves every item as it was, and the header's discount as it stood.
    const QVariant descontos = Campo("DESCONTOS").Value();
    // The sum is built up across the items of one run, so it starts from zero; a remainder from an
    // earlier run would be deducted again.
    descontoExcluido_ = rtl::Decimal();
    platform::db::ControlsOff quieto(q);
    try {
        platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
            // The keys are gathered before anything is deleted, because a delete moves the current
            // record and a walk that deleted on its way could pass over rows.
            QVariantList chaves;
            for (q.First(); !q.Eof(); q.Next())
                if (q.FieldByName(QStringLiteral("SELECIONADO")).AsString().trimmed() == QLatin1String("1"))
                    chaves << q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value();
            for (const QVariant& chave : chaves) {
                if (!q.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chave)) continue;
                try {
                    // Fires Q_Item_EntradaBeforeDelete, where a No raises EAbort. It is caught for
                    // this item alone and the loop goes on; another kind of exception leaves the
                    // loop and rolls the whole selection back.
                    q.Delete();
                } catch (const rtl::EAbort&) {
                    // The clerk kept this item.
                }
            }
            // The rows removed from the list reach the database here, in the same transaction as
            // the deletes that BeforeDelete ran directly.
            q.ApplyUpdates();
        });
        q.CommitUpdates();
    } catch (...) {
        q.CancelUpdates();
        // The discount is written back only with the header in edit and the value changed, so a
        // failure before any deduction leaves the header untouched.
        if (MainTable->Editing() && Campo("DESCONTOS").Value() != descontos) Campo("DESCONTOS").SetValue(descontos);
        throw;
    }
}

// Both questions come before the first deletion, and that order matters: b_exclui_itemClick
// swallows the EAbort of a kept item and still commits the rest, so anything removed ahead of a No
// would be lost for an item that stays.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeDelete(DataSet& d) {
    // 1.
    vSelecao = false;
    const QVariant chave = d.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value();
    const QVariant material = d.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value();
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    // 2.
    if (Sql(EtiquetasImpressasItem_SQL, {{"SEQUENCIAL_ITEM_ENTRADA", chave}}).Value().toLongLong() > 0 &&
        MessageDlg(textoItens("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas deverão "
                         "ser substituídas!Deseja continuar?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        rtl::Abort();
    // 3.
    const bool ajuste = Sql(AjusteRecepcaoItem_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"CODIGO_MATERIAL", material}}).Value().toLongLong() > 0;
    // The answer is kept in ajuste, as the adjustment itself is deleted further down, after the
    // clerk has agreed.
    if (ajuste && MessageDlg(textoItens("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído "
                                   "também. Deseja Continuar?"),
                             MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        rtl::Abort();
    auto* item = telaDoItem();
    // 4. The discounts of every item this delete removes leave the header's sum.
    if (!DBEdit8->isEnabled() && item) {
        const auto* f = d.FindField(QStringLiteral("VALOR_DESCONTO_ITEM"));
        // The old value is taken, not one typed since, because that is the amount the item brought
        // into the sum. A missing column or a null counts as zero.
        const QVariant antes = f ? f->OldValue() : QVariant();
        descontoExcluido_ += antes.isNull() ? rtl::Decimal() : rtl::Decimal::fromVariant(antes);
        // The running total is passed, not this item's discount alone, since the rows deleted
        // earlier in the run are still pending and not yet gone from the database. For items with
        // 10 and 5, the first call passes -10 and the second -15.
        item->configurarCampoDesconto(0, -descontoExcluido_, QStringLiteral("S"));
    }
    // 5. The additions, asset rows and locations go with the item's row (the database deletes
    // them with it, in the same transaction); the CIAP entries and the reception's adjustment too.
    if (item) item->excluirCiapItem(chave.toLongLong());
    // This runs at once while the item's own row waits for ApplyUpdates; the transaction opened by
    // b_exclui_itemClick keeps the two together.
    if (ajuste) Sql(ExcluiAjusteRecepcaoItem_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"CODIGO_MATERIAL", material}}).Exec();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterDelete(DataSet& d) {
    // Once the last item has left the list, the note's DIFAL titles have nothing to rest on and
    // are removed too. This runs before the deletes are applied, so the test is on the list, not
    // on the database.
    if (d.IsEmpty()) ExcluiTitulosDifal(Campo("CODIGO_EMPRESA").AsInteger(), Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger());
}

// ---- After a stored item.

void TF_Nota_Entrada_Detalhe_Novo::RegeraTributacaoItens(const QVariant& chave) {
    // A null key means the note on the screen. Other callers can name a note by its key.
    const QVariant nota = chave.isNull() ? Campo("SEQUENCIAL_NOTA_ENTRADA").Value() : chave;
    platform::db::NaTransacaoDoChamador(platform::db::BancoPrincipal(), [&] {
        // The automatic lines are removed before they are generated anew, otherwise they would be
        // there twice. Both statements share one transaction, so a failure between them does not
        // leave the note without its lines.
        Sql(ExcluiTributacaoAutomatica_SQL, {{"nota", nota}}).Exec();
        Sql(GeraTributacaoItem_SQL, {{"sequencial_nota", nota}}).Exec();
    });
}

// What happens depends on how far the item is filled in. With material, unit value and merchandise
// value above zero, the row, tax lines and header totals are stored. With a unit value of 2.00 but
// merchandise 0, the row stays pending and at most its asset is generated. With a unit value of 0,
// the row and tax lines are stored but the header is left alone.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost(DataSet& d) {
    // A tick (the clerk's, or a mass selection) is no change of the item.
    if (vSelecao) return;
    // An absent column and a null both read as zero, so they make an item incomplete instead of
    // raising an error.
    const auto valor = [&d](const char* c) {
        const auto* f = d.FindField(QString::fromLatin1(c));
        return f && !f->IsNull() ? f->AsDecimal() : rtl::Decimal();
    };
    // The unit-cost walk stores its rows and regenerates the tax lines once at its end.
    if (atualizandoCusto_) return;
    const bool material = !d.FieldByName(QStringLiteral("CODIGO_MATERIAL")).IsNull();
    const rtl::Decimal unitario = valor("VALOR_UNITARIO_ITEM");
    const bool completo = material && unitario > rtl::Decimal() && valor("VALOR_MERCADORIA") > rtl::Decimal();
    auto* item = telaDoItem();
    // A new controlled asset gets its asset rows once its row is written, in the same
    // transaction: a refused or failed store leaves none.
    const bool gerarBem = std::exchange(gerarBemAposGravar_, false) && item;
    const auto geraBem = [&] {
        // A refusal by GerarBem becomes an Abort, which inside the transaction below also undoes
        // the item row just written.
        if (gerarBem && !item->GerarBem()) rtl::Abort();
    };
    if (!completo && !unitario.isZero()) {
        geraBem();
        return;
    }
    // The item row, its tax lines and the header's sums are committed together, in the item
    // screen's save when it runs one; a failure leaves the row to be stored again.
    platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
        // 1.1.
        d.ApplyUpdates();
        geraBem();
        // 1.6-1.7.
        RegeraTributacaoItens();
        // An item without values has its row and tax lines stored, but brings nothing to the
        // header's sums.
        if (!completo) return;
        // 1.2.
        if (!DBEdit8->isEnabled() && item) item->configurarCampoDesconto(0, rtl::Decimal(), QStringLiteral("S"));
        // 1.3.
        AtualizaValorNota();
        Valor_Total(this);
    });
    // The row stops being pending only after the transaction has succeeded, which is what lets a
    // failed store be tried again.
    d.CommitUpdates();
    if (!completo) return;
    // 1.4.
    if (item) item->LiberaMaterial(velmo::RetornaConfig(QStringLiteral("COMPRA_GRADE")).toInt() != 1);
    // 1.5.
    const QVariant inicio = velmo::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    const QVariant entrada = Campo("DATA_ENTRADA").Value();
    // The entry date is locked only when both dates are known and the configured start is later
    // than the entry. With the start one day after the entry it is locked; with equal dates, or
    // either one missing, it stays open.
    DBDateEdit1->setEnabled(!(!inicio.isNull() && !entrada.isNull() && inicio.toDateTime() > entrada.toDateTime()));
    if (item) item->ReabreSeriePlaca();
    // 1.9.
    AtualizaValorNota();
}

// ---- Scrolling.

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterScroll(DataSet& d) {
    // Moving about while rows are being ticked does not refresh the item screen or the history
    // button.
    if (vSelecao) return;
    if (auto* item = telaDoItem()) {
        const auto* f = d.FindField(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"));
        // A null is passed when the list lacks the column, so the screen is called on each real
        // scroll and does not depend on the column being there.
        item->MostraCodigoFabricante(f ? f->Value() : QVariant());
    }
    AtualizaBotaoHistoricoOC();
}

// ---- Weight, header totals.

void TF_Nota_Entrada_Detalhe_Novo::PesoNota() {
    Sql consulta(PesoNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    auto& p = consulta.Open();
    // A note with no items to weigh keeps the weights its header already has, and is not put into
    // edit for nothing.
    if (p.IsEmpty() || p.FieldByName(QStringLiteral("ITENS")).AsInteger() == 0) return;
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("PESO_LIQUIDO").SetAsDecimal(p.FieldByName(QStringLiteral("PESO_LIQUIDO_NOTA")).AsDecimal());
    Campo("PESO_BRUTO").SetAsDecimal(p.FieldByName(QStringLiteral("PESO_BRUTO_NOTA")).AsDecimal());
}

// The total is worked out again when the focus leaves the field, but only while the header is
// being edited, so moving through a note at rest does not change it. DBEdit29Exit follows the same
// rule.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit26Exit(QObject* sender) {
    if (MainTable && MainTable->Editing()) Valor_Total(sender);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit29Exit(QObject* sender) {
    if (MainTable && MainTable->Editing()) Valor_Total(sender);
}

// ---- Warehouse and cost objects of an item.

QString TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(const QVariant& material, const QVariant& empresa, const QVariant& almoxarifado) {
    // A refresh run checks a material's warehouse once for all its items (a refusal ends the run).
    const QString chave = material.toString().trimmed() + QLatin1Char('|') + empresa.toString() + QLatin1Char('|') + almoxarifado.toString();
    // The answer is the warehouse's description, and an empty one means refused, after a message.
    // Descriptions are remembered under material, company and warehouse, as in A10|1|3, so ten
    // items of the same material and warehouse cost one query in a run.
    if (atualizandoCusto_ || lidoNoPost_)
        if (auto it = almoxarifadosNoCusto_.find(chave); it != almoxarifadosNoCusto_.end()) return it->second;
    Sql leitura(AlmoxarifadoDoMaterial_SQL,
                {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", empresa}, {"CODIGO_ALMOXARIFADO", almoxarifado}});
    auto& a = leitura.Open();
    // No row covers two cases the query does not tell apart, a warehouse of another company and
    // one not tied to the material, so the message names both.
    if (a.IsEmpty()) {
        MessageDlg(textoItens("ATENÇÃO: O almoxarifado ") + almoxarifado.toString() + textoItens(" não pertence a empresa ") + empresa.toString() +
                       textoItens(", ou não pertence ao material ") + material.toString() + textoItens("! Por favor, verifique! "),
                   MsgDlgType::mtError, mbOK);
        return {};
    }
    // The warehouse exists for this material and company but is switched off there, which gets its
    // own message, pointing to the material's registration.
    if (a.FieldByName(QStringLiteral("ATIVO")).AsInteger() != 1) {
        MessageDlg(textoItens("Operação não permitida! Almoxarifado ") + almoxarifado.toString() + textoItens(" desativado para o Material ") +
                       material.toString() + textoItens("! Verifique o cadastro de Materiais!"),
                   MsgDlgType::mtError, mbOK);
        return {};
    }
    const QString descricao = a.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // Descriptions are stored during the cost run alone. Refusals are not remembered, and neither
    // is an empty description, since a caller would take it for a refusal.
    if (atualizandoCusto_ && !descricao.isEmpty()) almoxarifadosNoCusto_[chave] = descricao;
    return descricao;
}

// Compares what the current item should have apportioned with what its apportionment adds up to.
// It reads the row the list stands on, so the caller positions the list first.
bool TF_Nota_Entrada_Detalhe_Novo::itemComDivergenciaRateio() {
    auto& q = *Q_Item_Entrada;
    const auto valor = [](platform::db::Field* f) { return f && !f->IsNull() ? f->AsDecimal() : rtl::Decimal(); };
    const auto item = [&](const char* c) { return valor(q.FindField(QString::fromLatin1(c))); };
    const auto cabecalho = [&](const char* c) { return valor(MainTable->FindField(QString::fromLatin1(c))); };
    // 1.
    rtl::Decimal base = item("VALOR_TOTAL");
    // The item's share of the note's discount is deducted only when the header has a discount and
    // a positive total of products and services to spread it over.
    if (cabecalho("DESCONTOS") > rtl::Decimal() && cabecalho("TOTAL_PRODUTOS") + cabecalho("VALOR_SERVICO") > rtl::Decimal())
        base = base - item("DESCONTO_NOTA");
    // With a total of 100.00, a note discount of 5.00, freight of 8.00 and accessory expenses of
    // 2.00, the base is 105.00. An apportionment of 105.004 is formatted as 105.00 too and counts
    // as equal.
    base = base + item("VALOR_FRETE") + item("DESPESAS_ACESSORIAS");
    // 2-4. Compared as the clerk reads them: to the cent.
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    const QString textoItem = item("VALOR_TOTAL").isZero() ? QString() : rtl::FormatFloat(mascara, base);
    const QVariant total = Sql(TotalRateioItem_SQL, {{"SEQUENCIAL_ITEM_ENTRADA", q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value()},
                                                     {"SEQUENCIAL_NOTA_ENTRADA", q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()},
                                                     {"CODIGO_MATERIAL", q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value()},
                                                     {"CODIGO_ALMOXARIFADO", q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value()}})
                               .Value();
    return rtl::FormatFloat(mascara, rtl::Decimal::fromVariant(total)) != textoItem;
}

// Stops the caller when an item's apportionment does not match. The whole list is walked before
// the message, so the clerk gets every material concerned at once. A list that cannot be opened
// ends the check without a refusal.
void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem() {
    auto& q = *Q_Item_Entrada;
    if (!q.Active()) reabreLista(Q_Item_Entrada);
    if (!q.Active()) return;
    // When the category asks for apportionment, each item is checked; otherwise just those marked
    // for direct application.
    const bool categoria =
        Sql(RateioCategoria_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}}).Value().toInt() == 1;
    QStringList materiais;
    {
        platform::db::ControlsOff quieto(q);
        for (q.First(); !q.Eof(); q.Next()) {
            const auto* direta = q.FindField(QStringLiteral("APLICACAO_DIRETA"));
            // The conditions stand in this order so that the query for the apportioned total runs
            // only for items subject to the check.
            if ((categoria || (direta && direta->AsInteger() == 1)) && itemComDivergenciaRateio())
                materiais << q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString();
        }
        // The walk ends past the last row, so the list goes back to the first. The inner block
        // then closes, which gives the controls back before the message is shown.
        q.First();
    }
    if (materiais.isEmpty()) return;
    MessageDlg(textoItens("Existem os itens (") + materiais.join(QLatin1Char(',')) +
                   textoItens(") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"),
               MsgDlgType::mtInformation, mbOK);
    rtl::Abort();
}

// ---- Unit-cost refresh.

void TF_Nota_Entrada_Detalhe_Novo::AtualizaCustoMedioItens() {
    auto& q = *Q_Item_Entrada;
    // 1.
    reabreLista(Q_Item_Entrada);
    // An empty list has no first item whose taxes could decide, so nothing is recalculated.
    if (!q.Active() || q.IsEmpty()) return;
    // 2. The first item's taxes decide.
    Sql tipos(TributacaoPrimeiroItem_SQL, {{"IPI", q.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).Value()},
                                           {"ICMS", q.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Value()},
                                           {"PIS", q.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).Value()}});
    auto& t = tipos.Open();
    const auto& ipi = t.FieldByName(QStringLiteral("TIPO_IPI"));
    const auto& icms = t.FieldByName(QStringLiteral("TIPO_ICMS"));
    const auto& pis = t.FieldByName(QStringLiteral("TIPO_PIS"));
    // One reason is enough: IPI type missing or 1; ICMS code not found, of type 1 or with ST; PIS
    // type missing, or 1 and not zero-rated. With IPI and ICMS of type 2, no ST, and PIS of type 1
    // marked as zero-rated, none applies and the costs stay as they are.
    const bool atualiza = ipi.IsNull() || ipi.AsInteger() == 1 || !t.FieldByName(QStringLiteral("ICMS_ACHADO")).AsBoolean() ||
                          icms.AsInteger() == 1 || t.FieldByName(QStringLiteral("ST_ICMS")).AsInteger() == 1 || pis.IsNull() ||
                          (pis.AsInteger() == 1 && t.FieldByName(QStringLiteral("ZERO_PIS")).AsInteger() != 1);
    if (!atualiza) return;
    // The list was read a moment ago in this method, so it is passed as fresh and need not be read
    // twice.
    RecalculaCustoMedioItens(true);
}

// Recalculates and stores each item of the note through the item screen's own calculation,
// borrowing that screen for the run. A caller passes true only if it has just read the list; even
// then the list is reread when it has pending changes or belongs to another note.
void TF_Nota_Entrada_Detalhe_Novo::RecalculaCustoMedioItens(bool listaRecemLida) {
    auto& q = *Q_Item_Entrada;
    auto& item = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Item_Novo"));
    // 3. Every item recomputed and stored, then the tax lines once, all in one transaction. A list
    // read just now for the note, with nothing written since, would be read again the same.
    const bool mesmaLista = listaRecemLida && q.Active() && !q.UpdatesPending() &&
                            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value() == Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    if (mesmaLista) q.First();
    else reabreLista(Q_Item_Entrada);
    if (!q.Active() || q.IsEmpty()) return;
    solicita_boletim_ocorrencia = 0;
    // The item screen's tax checks read the row through its controls: they show the row walked,
    // and go back to what they showed after the run.
    platform::db::Query* listaAnterior = item.MainTable;
    // The item screen's calculation works on its own list and source, so both are pointed at this
    // list; the previous ones are kept for the way out.
    item.MainTable = Q_Item_Entrada;
    platform::db::DataSet* fonteAnterior = item.ListSource ? item.ListSource->DataSet() : nullptr;
    if (item.ListSource) item.ListSource->SetDataSet(Q_Item_Entrada);
    // While this is set, Q_Item_EntradaAfterPost leaves the posted rows pending, and the
    // supplier's country and the warehouses are remembered instead of queried for each item.
    atualizandoCusto_ = true;
    estrangeiroNoCusto_.reset();
    // What earlier checks remembered is dropped before the run, and dropped again after it, so
    // neither works with the other's readings.
    esqueceLeiturasVerificacao();
    item.MemorizaCadeiaNotas(true);
    // Declared once the old list and source are saved and before the steps that may fail, so an
    // exception also gives the item screen back. Objects declared later are destroyed earlier, so
    // the controls are on again before this runs.
    rtl::ScopeExit fim{[this, &item, fonteAnterior, listaAnterior] {
        atualizandoCusto_ = false;
        esqueceLeiturasVerificacao();
        item.MemorizaCadeiaNotas(false);
        item.MemorizaFormasDifal(false);
        if (item.ListSource) item.ListSource->SetDataSet(fonteAnterior);
        item.MainTable = listaAnterior;
    }};
    platform::db::ControlsOff quieto(q);
    // The code tables the items' tax checks read, once a code for the run.
    const taxrules::LeiturasDaExecucao leituras;
    // Comes after esqueceLeiturasVerificacao, which would otherwise throw these readings away.
    leLeiturasDoCusto();
    item.MemorizaFormasDifal(true);
    try {
        platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
            for (q.First(); !q.Eof(); q.Next()) {
                // Edit may fill a blank IPI situation, Valor_Unitario recomputes the row and Post
                // puts the defaults in its empty fields. The row itself stays in the list until
                // ApplyUpdates after the loop.
                q.Edit();
                item.Valor_Unitario(&item);
                q.Post();
            }
            // The walked rows go back in one statement.
            rtl::Restore lote(q.ModificacoesEmLote);
            // The earlier setting comes back when the block ends, by exception too, so later
            // stores from this list are not batched by accident.
            q.ModificacoesEmLote = true;
            q.ApplyUpdates();
            // The tax lines are generated in the database, so the recalculated rows have to be
            // written before this runs.
            RegeraTributacaoItens();
        });
        q.CommitUpdates();
    } catch (...) {
        // The recomputed rows are dropped from the list as well, so it does not go on showing
        // costs that the database rolled back.
        q.CancelUpdates();
        throw;
    }
}

}  // namespace purchase
