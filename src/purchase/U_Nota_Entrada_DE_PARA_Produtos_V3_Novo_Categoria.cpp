// The third-generation import screen's entry category: what leaving the field applies, the
// groups of linked documents a category asks for and the automatic-tax columns.
#include <QHBoxLayout>
#include <QLayout>

#include "frame/NumEdit.h"
#include "frame/Rotinas.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_SQL.h"

namespace purchase {

using platform::db::Query;
using platform::db::Sql;
using platform::ui::CustomEdit;
using platform::ui::GroupBox;
using platform::ui::RadioGroup;

namespace {

// Applies the entry category when its field is left: the category's record is read, flags are
// taken from it, and the linked document groups and grid columns are set to match. The record
// stays open in q_CategoriaEntrada, which the exit handler fills and exibeGruposCategoria later
// reads to choose a group. criaGruposCategoria has to run first, because the other methods show,
// hide and clear the controls it builds and depend on the column states it records. A refusal
// leaves by exception or abort, so the steps after it do not run.
int Chave(Query& q, const char* campo) { return int(q.FieldByName(QString::fromLatin1(campo)).AsInteger()); }

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaGruposCategoria() {
    auto* linha = new QWidget(Panel_Client);
    linha->setObjectName(QStringLiteral("pnlGruposCategoria"));
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    auto grupo = [&](const char* nome, const char* titulo) {
        auto* g = new GroupBox(linha, QString::fromLatin1(nome), QString::fromUtf8(titulo));
        // A Qt widget holds one layout, so one is made only where the box brought none. The rule
        // box below needs it, as its options are added through layout().
        if (!g->layout()) new QHBoxLayout(g);
        l->addWidget(g);
        return g;
    };
    gbBoletimOcorrencia = grupo("gbBoletimOcorrencia", "Boletim Ocorrência");
    gbContratoDespesas = grupo("gbContratoDespesas", "Contrato Despesas");
    gbOrdemCompraAnimais = grupo("gbOrdemCompraAnimais", "Ordem Compra Animais");
    GRB_RegraFinanceira = grupo("GRB_RegraFinanceira", "Regra Financeira");
    cxDB_RegraFinanceira = new RadioGroup(GRB_RegraFinanceira, QStringLiteral("cxDB_RegraFinanceira"));
    cxDB_RegraFinanceira->SetItems({QStringLiteral("Reembolso"), QString::fromUtf8("Compensação")});
    // Offered once the save links the return's bulletins.
    cxDB_RegraFinanceira->setEnabled(false);
    GRB_RegraFinanceira->layout()->addWidget(cxDB_RegraFinanceira);
    gbOrdemCompra = grupo("gbOrdemCompra", "Ordem Compra");
    // The purchase orders stand in their group, shown once a category asks for them.
    criaOrdensCompra();
    // No group shows until exibeGruposCategoria picks one.
    for (GroupBox* g : {gbBoletimOcorrencia, gbContratoDespesas, gbOrdemCompra, gbOrdemCompraAnimais, GRB_RegraFinanceira}) g->setVisible(false);
    if (auto* raiz = qobject_cast<QBoxLayout*>(Panel_Client->layout())) raiz->insertWidget(1, linha);
    // The tax columns as made: under automatic taxes they are read-only, and again so after.
    auto& g = *cxGrid1DBBandedTableView1;
    // Entry i here belongs to column i of kColunasImposto, and
    // HabilitaDesabilitaColunasImpostoAuto pairs them by that index. Fill it once, before
    // automatic taxes lock any column; a second pass would append states that match no column.
    for (const char* c : kColunasImposto) editaveisImposto_.push_back(g.ColumnEditable(g.ColumnIndex(QString::fromLatin1(c))));
    // The item table's own formats and the purchase unit's check.
    auto ligaCampos = [this](platform::db::DataSet& d) {
        d.FieldByName(QStringLiteral("ProdutoQtde")).DisplayFormat = QStringLiteral("#,###,##0.00");
        for (const char* c : {"QuantidadeCompra", "QuantidadeConvertida"}) d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("#,0.000");
        d.FieldByName(QStringLiteral("UnidadeMaterial")).OnValidate = [this](platform::db::Field& f) { RxMemoryDataUnidadeMaterialValidate(f); };
        d.FieldByName(QStringLiteral("AplicacaoDireta")).OnChange = [this](platform::db::Field&) { marcaAplicacaoDireta(); };
        d.FieldByName(QStringLiteral("NotaRemessa")).OnValidate = [this](platform::db::Field& f) { RxMemoryDataNotaRemessaValidate(f); };
    };
    // A row of direct application keeps its mark; the clerk may tick only a stocked one's.
    auto rolagem = RxMemoryData->AfterScroll;
    // The handler already on the table is kept and runs first, so behaviour attached earlier is
    // not lost. The read-only state is worked out again on each scroll because it is set on the
    // column but depends on the current row.
    RxMemoryData->AfterScroll = [this, rolagem](platform::db::DataSet& d) {
        if (rolagem) rolagem(d);
        marcaAplicacaoDireta();
    };
    auto antes = RxMemoryData->AfterOpen;
    // Formats and field events are attached again after each open, and once below for a table that
    // is already open. The lambda is captured by value because it outlives this method.
    RxMemoryData->AfterOpen = [antes, ligaCampos](platform::db::DataSet& d) {
        if (antes) antes(d);
        ligaCampos(d);
    };
    if (RxMemoryData->Active()) ligaCampos(*RxMemoryData);
    g.OnCellStyle = [this](platform::ui::Grid& grade, const platform::ui::GridCell& cell) {
        platform::ui::GridCellStyle st;
        // Without automatic taxes the default style is returned, so the grey shows only while the
        // tax columns are locked.
        if (!vImpostoEntradaAutomatico) return st;
        for (const char* c : kColunasImposto)
            if (grade.ColumnIndex(QString::fromLatin1(c)) == cell.Column) st.Background = QColor(0xe4, 0xe4, 0xe4);
        return st;
    };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::marcaAplicacaoDireta() {
    auto& g = *cxGrid1DBBandedTableView1;
    // The emptiness test comes first so that no field is read without a record. As the field's
    // change event also comes here, ticking a stocked row locks its mark at once.
    const bool marcada = !RxMemoryData->IsEmpty() && RxMemoryData->FieldByName(QStringLiteral("AplicacaoDireta")).AsInteger() != 0;
    g.SetColumnCheckReadOnly(g.ColumnIndex(QStringLiteral("AplicacaoDireta")), marcada);
}

// Refuses an input and does not hand control back to the caller. During an XML import nobody is
// there to answer a dialog, so the text travels in the exception; otherwise the clerk sees the
// message and the operation is aborted silently.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::recusa(const QString& texto, const QString& titulo) {
    if (velmo::ImportacaoXMLEmAndamento) throw rtl::Exception(texto);
    platform::ui::MessageBox(texto, titulo, platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
    rtl::Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataUnidadeMaterialValidate(platform::db::Field& f) {
    const QString unidade = f.AsString();
    // Clearing the unit is accepted. Any other value must be one that the current row's mapped
    // material converts to, so the check depends on ProdutoPara being set for that row.
    if (unidade.isEmpty()) return;
    if (!materialConverteUnidade(RxMemoryData->FieldByName(QStringLiteral("ProdutoPara")).AsString(), unidade))
        recusa(QStringLiteral("Unidade de Medida não cadastrada para este material!"), QStringLiteral("Atenção"));
}

// Runs the whole category change in a fixed order: read and check the record, take over its flags,
// then adjust columns and groups. Both fields reset here stay at zero when no category is given.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(QObject*) {
    vRealizaApontamentoRetornoNotaRemessa = 0;
    vIdModalidadeTransporte = 0;
    // Text that is no number becomes 0, and anything not above zero counts as no category: the
    // label is emptied and the category's record is not read.
    const double categoria = Rotinas::TextoParaValor(edt_CategoriaEntrada->text(), 0.0);
    const QVariant descricao =
        categoria > 0 ? velmo::RetornaValorCampo(QStringLiteral("velmo_mat.categoria_nota_entrada"), QStringLiteral("descricao"),
                                                 QStringLiteral("id_categoria_nota_entrada"), QString(), qint64(categoria))
                      : QVariant();
    lblCategoria->setText(descricao.toString());
    auto& g = *cxGrid1DBBandedTableView1;
    if (categoria > 0) {
        // The permission was given under the earlier category, so it lapses as soon as a different
        // one is entered.
        if (categoria != old_Categoria) permiteAlterarAliqPISCOFINS = false;
        auto& q = *q_CategoriaEntrada;
        q.Close();
        q.SetSql(QString::fromUtf8(Q_CategoriaEntradaV3_SQL));
        q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(qint64(categoria));
        q.Open();
        // Eof is tested before the field is read, so an unknown category simply hides the column
        // before it is refused below.
        g.SetColumnVisible(g.ColumnIndex(QStringLiteral("QtdeCxPc")), !q.Eof() && Chave(q, "UTILIZA_QUANTIDADE_CAIXA") == 1);
        if (q.Eof()) {
            // Focus goes back to the field before the exception leaves. The sequence is set only
            // after this point, so an unknown code never reaches SetSeqCategoriaEntrada.
            SetActiveControl(edt_CategoriaEntrada);
            throw rtl::Exception(QStringLiteral("Categoria de entrada não cadastrada"));
        }
        SetSeqCategoriaEntrada(qint64(categoria));
        // The learned mapping is looked up only while old_Categoria is zero. With 5 there and 7
        // typed, the items keep the mapping they have.
        if (old_Categoria == 0) {
            // The checks are for what the clerk types: a learned code refused halfway would
            // leave the items half mapped.
            const rtl::Restore<bool> conferindo(Confere);
            Confere = false;
            buscaDeParaCategoria();
            atualizaOrdensCompraXML();
        }
        vRealizaApontamentoRetornoNotaRemessa = Chave(q, "REALIZAR_APONTAMENTO_RET_REM");
        vCategoriaServico = Chave(q, "SERVICOS");
        vIdModalidadeTransporte = Chave(q, "ID_MODALIDADE_TRANSPORTE");
        vPermiteTrasporteInterestadual = Chave(q, "PERMITIR_TRANSP_INTERESTADUAL");
        // A return or a complement books the quantities the clerk gives.
        const bool quantidades = Chave(q, "DEVOLUCAO") == 1 || Chave(q, "NOTA_COMPLEMENTO") == 1;
        for (const char* c : {"QuantidadeConvertida", "QuantidadeCompra"}) g.SetColumnEditing(g.ColumnIndex(QString::fromLatin1(c)), quantidades);
        retornaCreditoCategoria(categoria, V_Categoria_CreditaICMS, V_Categoria_CreditaIPI);
        geraTitulosAutomaticos();
    }
    if (!RxMemoryData->IsEmpty()) {
        const double situacao = Rotinas::TextoParaValor(RxMemoryData->FieldByName(QStringLiteral("IcmsDe")).AsString(), 0.0);
        Sql tributacao(Q_ReducaoSituacaoIcms_SQL, {{"CODIGO", qint64(situacao)}});
        Query& t = tributacao.Open();
        // A code that is not found counts as type 0 without reduction, which hides the reduction
        // column below.
        const int tipo = t.Eof() ? 0 : Chave(t, "TIPO_TRIBUTACAO_ICMS");
        const int reducao = t.Eof() ? 0 : Chave(t, "TIPO_REDUCAO_ICMS");
        g.SetColumnVisible(g.ColumnIndex(QStringLiteral("ReducaoIcms")), tipo == 1 && reducao != 0);
        // Type 1 with reduction 2 shows the column; type 1 with reduction 0 hides it and clears
        // the value in both tables, so no hidden reduction stays behind. The clearing waits for
        // RxMemoryDataAux to be in edit, since its field is written too.
        if (tipo == 1 && reducao == 0 && RxMemoryDataAux->Editing()) {
            if (!RxMemoryData->Editing()) RxMemoryData->Edit();
            RxMemoryData->FieldByName(QStringLiteral("ReducaoIcms")).SetValue(0);
            RxMemoryDataAux->FieldByName(QStringLiteral("ReducaoIcms")).SetValue(0);
        }
        // Clearing comes first because it also resets the flags that exibeGruposCategoria then
        // sets. With items present, leaving the field drops the linked documents even if the
        // category is the same.
        limpaDocumentosCategoria();
        exibeGruposCategoria();
    }
    ExibeColunaNotaRemessa();
    atualizaDica();
    // The column pass reads vImpostoEntradaAutomatico, so it has to come after the call that deals
    // with the automatic entry tax.
    HabilitaDesabilitaImpostoEntradaAutomatico();
    HabilitaDesabilitaColunasImpostoAuto();
}

// Reads the two credit flags through a query of its own, leaving q_CategoriaEntrada where it
// stands. A category without a record credits neither tax.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaCreditoCategoria(double categoria, int& creditaIcms, int& creditaIpi) {
    Sql consulta(Q_CreditoCategoria_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", qint64(categoria)}});
    Query& q = consulta.Open();
    creditaIcms = q.Eof() ? 0 : Chave(q, "CREDITA_ICMS");
    creditaIpi = q.Eof() ? 0 : Chave(q, "CREDITA_IPI");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::limpaDocumentosCategoria() {
    NumeroTitulo.clear();
    SeqTituloPagar = 0;
    // Must be read before the tables are emptied below, or the memo and the item marks would never
    // be refreshed.
    const bool haviaOrdens = !RxMemoryOrdemCompra->IsEmpty();
    for (CustomEdit* e : {static_cast<CustomEdit*>(edtContrato), static_cast<CustomEdit*>(edtParcela)}) e->clear();
    txtContrato->clear();
    txtValor->clear();
    edtDataVencimento->SetDate(QDate());
    for (platform::db::MemTable* t : {RxMemoryOrdemCompra, RxMemoryBO, RxMemoryOcAnimais}) t->EmptyTable();
    // Emptied at once, the orders leave neither their lines in the memo nor their marks on the items.
    if (haviaOrdens) {
        AtualizaMemoOrdemCompra();
        AtualizaItensOrdemCompra();
    }
    solicita_boletim_ocorrencia = 0;
    contrato_despesa = 0;
    ordem_compra_animais = 0;
}

// Without a configured start the new rule is off. The start day itself counts and its time is
// ignored: a start of 10 March at 14:00 covers an entry dated 10 March. An invalid entry date
// gives false.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::novaDevolucaoFinanceiraAtiva() {
    const QVariant inicio = velmo::RetornaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA"));
    if (inicio.isNull()) return false;
    const QDate entrada = edt_Data->Date();
    return entrada.isValid() && entrada >= inicio.toDateTime().date();
}

// Shows one kind of linked document by precedence: cattle orders over everything, then bulletins,
// then the expense contract, and purchase orders when none is asked for. A category with both the
// bulletin and contract flags shows the bulletins only.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::exibeGruposCategoria() {
    for (GroupBox* g : {gbBoletimOcorrencia, gbContratoDespesas, gbOrdemCompra, gbOrdemCompraAnimais, GRB_RegraFinanceira}) g->setVisible(false);
    solicita_boletim_ocorrencia = 0;
    contrato_despesa = 0;
    ordem_compra_animais = 0;
    auto& q = *q_CategoriaEntrada;
    const bool lida = q.Active() && !q.Eof();
    // Without an open record every key reads as false, so the choice falls through to the purchase
    // orders.
    auto chave = [&](const char* c) { return lida && Chave(q, c) == 1; };
    if (chave("SOLICITAR_BOLETIM_OCORRENCIA")) {
        solicita_boletim_ocorrencia = 1;
        gbBoletimOcorrencia->setVisible(true);
        GRB_RegraFinanceira->setVisible(novaDevolucaoFinanceiraAtiva());
    } else if (chave("CONTRATO_DESPESA")) {
        gbContratoDespesas->setVisible(true);
        contrato_despesa = 1;
    } else {
        gbOrdemCompra->setVisible(true);
    }
    // The cattle orders stand alone.
    if (chave("EXIGE_ORDEM_COMPRA_ANIMAIS")) {
        for (GroupBox* g : {gbBoletimOcorrencia, gbContratoDespesas, gbOrdemCompra, GRB_RegraFinanceira}) g->setVisible(false);
        gbOrdemCompraAnimais->setVisible(true);
        ordem_compra_animais = 1;
        solicita_boletim_ocorrencia = 0;
    } else {
        gbOrdemCompraAnimais->setVisible(false);
        ordem_compra_animais = 0;
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaColunasImpostoAuto() {
    // The inherited pass goes first so that the states set below have the last word on the tax
    // columns.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaColunasImpostoAuto();
    auto& g = *cxGrid1DBBandedTableView1;
    // A column is editable only if it was so when the form was built and taxes are not automatic.
    // One made read-only therefore stays read-only when automatic taxes are switched off.
    for (size_t i = 0; i < editaveisImposto_.size(); ++i)
        g.SetColumnEditing(g.ColumnIndex(QString::fromLatin1(kColunasImposto[i])), !vImpostoEntradaAutomatico && editaveisImposto_[i]);
    g.update();
}

}  // namespace purchase
