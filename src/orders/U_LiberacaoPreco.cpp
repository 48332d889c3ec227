/*
 * Lists the price releases of one company and checks each one before it is saved. The company
 * combo drives both the list and the company parameters, which have to be reloaded together.
 * Inserting, editing and deleting are handed to a detail form that works on this form's MainTable,
 * so the table's events here apply to what is entered there. AfterInsert fills the defaults;
 * BeforePost validates the record, reads the previous price from the price table and compares the
 * discount with the user's authority ranges. A discount outside them is refused, or saved with a
 * mark if the user holds the extra permission.
 */
#include "orders/U_LiberacaoPreco.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/Rotinas.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/U_LiberacaoPreco_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

GlobalForm<TF_LiberacaoPreco> F_LiberacaoPreco;

namespace liberacao_preco {

// The SQL texts are narrow strings, decoded here as UTF-8 so that accented characters survive.
QString textoLiberacao(const char* s) { return QString::fromUtf8(s); }

Query* consultaLiberacao(QObject* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(textoLiberacao(sql));
    return q;
}

DBLookupComboBox* caixaEmpresaLiberacao(QWidget* pai, const char* nome, DataSource* empresas) {
    auto* caixa = new DBLookupComboBox(pai, QString::fromLatin1(nome));
    caixa->ListSource = empresas;
    caixa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    caixa->ListField = QStringLiteral("RAZAO_SOCIAL");
    return caixa;
}

// Closes first so that the next Open runs with the new company and not with rows already loaded.
void reabreParametrosLiberacao(Query& parametros, const QVariant& empresa) {
    parametros.Close();
    parametros.ParamByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    parametros.Open();
}

// Reopens the query on each call, so a permission changed while the screen is open takes effect.
// No row means no permission.
bool permiteForaDaFaixaLiberacao(Query& permissao) {
    permissao.Close();
    permissao.Open();
    return !permissao.IsEmpty() && permissao.FieldByName(QStringLiteral("PERMITE_PREC_FORA_FX_LIBERACAO")).AsInteger() != 0;
}

}  // namespace liberacao_preco

using namespace liberacao_preco;

// Builds the queries, events and controls but opens no data; FormCreate and FormShow do that.
// MainTable gets its handlers here, before its first opening, because AfterOpen also sets the
// display formats.
TF_LiberacaoPreco::TF_LiberacaoPreco(Form* owner) : TF_EntryGrid5(owner) {
    setObjectName(QStringLiteral("F_LiberacaoPreco"));
    const QString titulo = QStringLiteral("Liberação de Preço");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_LiberacaoPreco = this;
    MainTable->SetSql(textoLiberacao(Q_LiberacaoPreco_SQL));
    UPD_MainTable.InsertSQL = textoLiberacao(UPD_LiberacaoPreco_Insert_SQL);
    UPD_MainTable.ModifySQL = textoLiberacao(UPD_LiberacaoPreco_Modify_SQL);
    UPD_MainTable.DeleteSQL = textoLiberacao(UPD_LiberacaoPreco_Delete_SQL);
    MainTable->AfterInsert = [this](DataSet& ds) { MainTableAfterInsert(ds); };
    MainTable->AfterOpen = [this](DataSet& ds) { MainTableAfterOpen(ds); };
    MainTable->BeforePost = [this](DataSet& ds) { MainTableBeforePost(ds); };
    Q_Empresa = consultaLiberacao(this, "Q_Empresa", Q_EmpresaLiberacao_SQL);
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    Q_Parametros = consultaLiberacao(this, "Q_Parametros", Q_ParametrosLiberacao_SQL);
    Q_PermissaoUsuario = consultaLiberacao(this, "Q_PermissaoUsuario", Q_PermissaoUsuarioLiberacao_SQL);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    Panel1 = new Panel(Panel_Client, QStringLiteral("Panel1"));
    auto* topo = new QHBoxLayout(Panel1);
    topo->setContentsMargins(2, 2, 2, 2);
    topo->addWidget(new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Empresa")));
    DBLookupComboBox1 = caixaEmpresaLiberacao(Panel1, "DBLookupComboBox1", DS_Empresa);
    DBLookupComboBox1->setMinimumWidth(DBLookupComboBox1->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 34);
    // Tied to the combo's change event, so the handler can run on a change of value and not only
    // when the list closes.
    DBLookupComboBox1->OnChange = [this](QObject* s) { DBLookupComboBox1CloseUp(s); };
    topo->addWidget(DBLookupComboBox1);
    topo->addStretch();
    v->addWidget(Panel1);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_MainTable);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {
        {.Caption = "Data", .FieldName = "DATA_VENCIMENTO", .Width = 80},
        {.Caption = "Cliente", .FieldName = "CLIENTE", .Width = 200},
        {.Caption = "Produto", .FieldName = "PRODUTO", .Width = 240},
        {.Caption = "Anterior", .FieldName = "PRECO_ANTERIOR", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Liberado", .FieldName = "PRECO_LIBERADO", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Representante", .FieldName = "REPRESENTANTE", .Width = 200},
    });
    // Passes the grid as sender, which makes B_NovoClick take its edit branch.
    DBGrid1->OnDblClick = [this](QObject*) { B_NovoClick(DBGrid1); };
    DBGrid1->OnTitleClick = [this](platform::ui::Grid& g, int c) { CliqueTitulo(g, c); };
    v->addWidget(DBGrid1, 1);
    Grid = DBGrid1;
    Panel2 = new Panel(Panel_Client, QStringLiteral("Panel2"));
    auto* baixo = new QHBoxLayout(Panel2);
    baixo->setContentsMargins(2, 2, 2, 2);
    SpeedButton1 = new SpeedButton(Panel2, QStringLiteral("SpeedButton1"), QStringLiteral("Planilha de Liberação"));
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    baixo->addWidget(SpeedButton1);
    baixo->addStretch();
    v->addWidget(Panel2);
    resize(960, 480);
}

// Detalhe is created without an owner, so FormDestroy has to free it. Q_Empresa must be open
// before the parameters are loaded, because its current row supplies the first company; the combo
// has no selection yet.
void TF_LiberacaoPreco::FormCreate(QObject* sender) {
    TF_EntryGrid5::FormCreate(sender);
    Detalhe = Form::Create<TF_LiberacaoPrecoDetalhe>(nullptr, this);
    Q_Empresa->Open();
    reabreParametrosLiberacao(*Q_Parametros, Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
}

// The list starts with the session's company. That company goes into the parameter before the base
// class runs, then into the combo, and the final click reloads the list from the combo's value.
void TF_LiberacaoPreco::FormShow(QObject* sender) {
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(velmo::RetornaEmpresa());
    TF_EntryGrid5::FormShow(sender);
    DBLookupComboBox1->SetKeyValue(velmo::RetornaEmpresa());
    SetActiveControl(DBLookupComboBox1);
    B_Localiza->Click();
}

QVariant TF_LiberacaoPreco::EmpresaSelecionada() const { return DBLookupComboBox1->KeyValue(); }

// Gives 0 when the query is closed or empty or lacks the column, so a caller cannot tell a missing
// setting from one that is switched off.
int TF_LiberacaoPreco::Parametro(const char* coluna) const {
    auto* f = Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FindField(QString::fromLatin1(coluna)) : nullptr;
    return f ? f->AsInteger() : 0;
}

// The parameter is set between Close and Open, so the list is fetched again for the company now in
// the combo.
void TF_LiberacaoPreco::B_LocalizaClick(QObject* sender) {
    TF_EntryGrid5::B_LocalizaClick(sender);
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaSelecionada());
    MainTable->Open();
}

void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(QObject*) {
    // Ignores changes made while the form is not on screen; FormCreate and FormShow load the data
    // for that phase.
    if (!isVisible()) return;
    B_LocalizaClick(DBLookupComboBox1);
    // Keeps the parameters on the same company as the list. BeforePost reads
    // TABELA_PRECO_DESCENTRALIZADA from them, so stale values would apply another company's rule.
    reabreParametrosLiberacao(*Q_Parametros, EmpresaSelecionada());
}

// One handler serves several controls and tells them apart by sender: B_Novo inserts, B_Exclui
// deletes, and any other sender, such as the grid, edits. Inserting comes before the empty test
// because it needs no current row.
void TF_LiberacaoPreco::B_NovoClick(QObject* sender) {
    if (sender == B_Novo) {
        Detalhe->NovoRegistro(MainTable);
        return;
    }
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    if (sender == B_Exclui) {
        if (B_Exclui->isEnabled()) Detalhe->ExcluiRegistro(MainTable, true, mrNone);
        return;
    }
    Detalhe->AlteraRegistro(MainTable);
}

// The other screen may have changed releases, so the list is read again after the call, with the
// company parameter it already holds.
void TF_LiberacaoPreco::SpeedButton1Click(QObject*) {
    ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kLiberacaoPrecoProduto), this);
    MainTable->Close();
    MainTable->Open();
}

// Clearing the pointer after Free keeps a repeated call from freeing the detail form twice.
void TF_LiberacaoPreco::FormDestroy(QObject* sender) {
    TF_EntryGrid5::FormDestroy(sender);
    if (Detalhe) Detalhe->Free();
    Detalhe = nullptr;
}

// Points Grid back to this list before the base class handles printing.
void TF_LiberacaoPreco::B_PrintClick(QObject* sender) {
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(sender);
}

// Gives a new release its key and defaults. The company comes from the combo, so the record
// belongs to the list on screen.
void TF_LiberacaoPreco::MainTableAfterInsert(DataSet& ds) {
    auto f = [&ds](const char* n) -> Field& { return ds.FieldByName(QString::fromLatin1(n)); };
    // The key is drawn at insert time and not at save time, so a cancelled insert leaves a gap in
    // the sequence.
    f("ID_LIBERACAO_PRECO").SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_VEN.SQ_LIBERACAO_PRECO")));
    f("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    // Takes the day from the server clock, not the workstation's, and sets the time to midnight.
    f("DATA_VENCIMENTO").SetValue(QDateTime(velmo::RetornaDataServidor().date(), QTime(0, 0)));
    for (const char* c : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"}) f(c).SetAsInteger(0);
    f("USUARIO_LIBERACAO").SetAsString(velmo::RetornaUsuario());
    // Only with METODO_C does the new record start as a copy of the company's last release;
    // otherwise the defaults above are all it gets.
    if (velmo::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QLatin1String("METODO_C")) return;
    Sql ultima(textoLiberacao(Q_UltimaLiberacaoPreco_SQL));
    ultima.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaSelecionada());
    auto& u = ultima.Open();
    if (u.IsEmpty()) return;
    // Copies agent, customer, price table and payment condition, each as key plus displayed text,
    // so the two must stay paired. Product and prices are left out and have to be entered for each
    // release.
    for (const char* c : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                          "CODIGO_ENTIDADE_REPRESENTANTE", "REPRESENTANTE", "CODIGO_ENTIDADE_CLIENTE", "CLIENTE", "NUMERO_TABELA",
                          "TABELA_PRECO", "CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO"})
        f(c).SetValue(u.FieldByName(QString::fromLatin1(c)).Value());
}

// Affects only how the amounts are shown: prices with four decimals, the commission with two.
// FieldByName is called without a check, so these columns must stay in the query.
void TF_LiberacaoPreco::MainTableAfterOpen(DataSet& ds) {
    TF_EntryGrid5::MainTableAfterOpen(ds);
    for (const char* c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
        ds.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.0000");
    ds.FieldByName(QStringLiteral("COMISSAO")).DisplayFormat = QStringLiteral("##,###,##0.00");
}

// `achou` tells a missing price from a price of zero, so test it before using the amounts. The
// quantity is bound as text, which avoids a detour through binary floating point.
PrecoTabelaLiberacao TF_LiberacaoPreco::PrecoTabela(const QVariant& tabela, const QVariant& produto, const QVariant& condicao,
                                                    const Decimal& quantidade) {
    Sql q(textoLiberacao(Q_PrecoTabelaLiberacao_SQL));
    q.Param(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).setValue(tabela);
    q.Param(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(produto);
    q.Param(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).setValue(condicao);
    q.Param(QStringLiteral("QUANTIDADE")).setValue(quantidade.toString());
    auto& r = q.Open();
    PrecoTabelaLiberacao p;
    if (r.IsEmpty()) return p;
    p.achou = true;
    p.preco = r.FieldByName(QStringLiteral("PRECO")).AsDecimal();
    p.precoCusto = r.FieldByName(QStringLiteral("PRECO_CUSTO")).AsDecimal();
    p.vendaLiberada = r.FieldByName(QStringLiteral("VENDA_LIBERADA")).Value();
    return p;
}

// Any returned row counts as permission; the columns of the query are not read.
bool TF_LiberacaoPreco::CondicaoPermitida(const QVariant& cliente, const QVariant& tabela, const QVariant& condicao) {
    Sql q(textoLiberacao(Q_CondicaoLiberacao_SQL));
    q.Param(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
    q.Param(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).setValue(tabela);
    q.Param(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).setValue(condicao);
    return !q.Open().IsEmpty();
}

// Measures the discount both as a percentage and as an amount, then looks for a range of the user
// that contains it. From 80.00 to 74.00 the amount is 6.00 and the percentage 600 / 80 = 7.5.
// `anterior` must not be zero, since it is the divisor. `permiteFora` is called only when no range
// fits, which spares its query in the normal case.
AlcadaLiberacao TF_LiberacaoPreco::Alcada(const Decimal& anterior, const Decimal& liberado, const std::function<bool()>& permiteFora) {
    const Decimal percentual = Rotinas::Arredonda(2, ((anterior - liberado) * Decimal(100)).divide(anterior, 10));
    const Decimal valor = Rotinas::Arredonda(2, anterior - liberado);
    Sql faixas(textoLiberacao(Q_FaixasLiberacaoUsuario_SQL));
    auto& fx = faixas.Open();
    // A user without any range can release only through the extra permission, and the release then
    // counts as outside the range.
    if (fx.IsEmpty()) {
        if (!permiteFora()) return {AlcadaLiberacao::Recusada, QStringLiteral("Usuário não tem permissão para liberação de preço.")};
        return {AlcadaLiberacao::ForaDaFaixa, {}};
    }
    // Declared outside the loop because the refusal text below needs the type of the last range
    // tested.
    bool porValor = false;
    for (fx.First(); !fx.Eof(); fx.Next()) {
        // The type is decided range by range, so a user may have both kinds. For type "V" the
        // PERCENTUAL_ columns hold amounts: with limits 0 to 5 a discount of 6.00 fails, while a
        // percentage range of 0 to 10 accepts its 7.5.
        porValor = fx.FieldByName(QStringLiteral("TIPO_FAIXA")).AsString() == QLatin1String("V");
        const Decimal medida = porValor ? valor : percentual;
        // Both limits are inclusive, and the first range that fits ends the search.
        if (medida >= fx.FieldByName(QStringLiteral("PERCENTUAL_MINIMO")).AsDecimal() &&
            medida <= fx.FieldByName(QStringLiteral("PERCENTUAL_MAXIMO")).AsDecimal())
            return {AlcadaLiberacao::NaFaixa, {}};
    }
    // The last range did not hold the discount either.
    if (permiteFora()) return {AlcadaLiberacao::ForaDaFaixa, {}};
    // The percentage is shown without trailing zeros and with a decimal comma, so 7.50 appears as
    // "7,5%".
    const QString quanto = porValor ? rtl::FormatFloat(QStringLiteral("R$ ##,###,##0.0000"), liberado)
                                    : percentual.normalized().toString().replace(u'.', u',') + QStringLiteral("%");
    return {AlcadaLiberacao::Recusada, QStringLiteral("Usuário não tem permissão de liberação de preço de ") + quanto};
}

// Serves both the save and a preview. With `grava` false it writes no field and at most shows a
// warning; with `grava` true a refusal must stop the save, and an accepted release is stamped with
// the current user.
void TF_LiberacaoPreco::VerificaAlcadaLiberacao(bool grava) {
    auto f = [this](const char* n) -> Field& { return MainTable->FieldByName(QString::fromLatin1(n)); };
    // Authority is judged on the field values as they stand, so PRECO_ANTERIOR must be up to date
    // before this call. The permission query is wrapped in a lambda so that it runs only if Alcada
    // asks for it.
    const AlcadaLiberacao a = Alcada(f("PRECO_ANTERIOR").AsDecimal(), f("PRECO_LIBERADO").AsDecimal(), [this] { return permiteForaDaFaixaLiberacao(*Q_PermissaoUsuario); });
    if (a.resultado == AlcadaLiberacao::Recusada) {
        // The preview only warns.
        if (grava) Recusa(a.recusa, MsgDlgType::mtWarning);
        MessageDlg(a.recusa, MsgDlgType::mtWarning, mbOK);
        return;
    }
    // From here on the record is changed, which a preview must not do.
    if (!grava) return;
    f("USUARIO_LIBERACAO").SetAsString(velmo::RetornaUsuario());
    // Only ever sets the mark. BeforePost resets it to 0 first, so a release corrected to fit a
    // range loses an earlier mark.
    if (a.resultado == AlcadaLiberacao::ForaDaFaixa) f("LIBERADO_PRECO_FORA_ALCADA").SetAsInteger(1);
}

// Runs before each save and relies on Recusa not returning, since the steps after a refusal assume
// that its test passed. The order matters: the price table is checked before its price is read,
// and the price is refreshed before the authority is judged.
void TF_LiberacaoPreco::MainTableBeforePost(DataSet& ds) {
    auto f = [&ds](const char* n) -> Field& { return ds.FieldByName(QString::fromLatin1(n)); };
    // An empty or zero code counts as not inactive, so this test does not make the field
    // mandatory. The visible code is first translated to ID_ENTIDADE, because EntidadeAtiva is
    // called with the id.
    auto entidadeInativa = [](Field& codigo) {
        if (codigo.IsNull() || codigo.AsFloat() == 0) return false;
        const QVariant id = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                                     QStringLiteral("CODIGO_ENTIDADE"), QString(), codigo.Value());
        return velmo::EntidadeAtiva(id.toLongLong()) == 0;
    };
    // 1 and 2.
    if (entidadeInativa(f("CODIGO_ENTIDADE_CLIENTE")))
        Recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               MsgDlgType::mtError);
    if (entidadeInativa(f("CODIGO_ENTIDADE_REPRESENTANTE")))
        Recusa(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               MsgDlgType::mtError);
    // 3 and 4.
    if (f("SEQUENCIAL_PRODUTO").IsNull()) Recusa(QStringLiteral("Não foi informado o produto. Por favor, verifique!"), MsgDlgType::mtError);
    if (f("PRECO_LIBERADO").IsNull())
        Recusa(QStringLiteral("Não foi informado o Preço Liberado. Por favor, verifique!"), MsgDlgType::mtError);
    // 5. The table must exist before its price is read.
    f("LIBERADO_PRECO_FORA_ALCADA").SetAsInteger(0);
    // The row found here is used twice: its absence refuses the save, and its TIPO_PRECO decides
    // further down whether a payment condition applies.
    Sql tabela(textoLiberacao(Q_TabelaPrecoLiberacao_SQL));
    tabela.Param(QStringLiteral("NUMERO_TABELA")).setValue(f("NUMERO_TABELA").AsString());
    tabela.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(f("CODIGO_EMPRESA").Value());
    tabela.Param(QStringLiteral("DESCENTRALIZADA")).setValue(Parametro("TABELA_PRECO_DESCENTRALIZADA"));
    auto& t = tabela.Open();
    if (t.IsEmpty())
        Recusa(QStringLiteral("Tabela de Preço não existente ou não permitida para a empresa selecionada! "), MsgDlgType::mtError);
    // The previous prices come from the table before the authority reads them; a product the
    // table has no price for cannot be released.
    const bool inserindo = ds.State() == DataSetState::Insert;
    // Compares the current text with the value the field had before the edit.
    auto mudou = [&f](const char* n) { return f(n).AsString() != f(n).OldValue().toString(); };
    // On an edit the previous prices are read again only if the product or the price table
    // changed. A record whose released price alone changes keeps the previous price it was saved
    // with.
    if (inserindo || mudou("SEQUENCIAL_PRODUTO") || mudou("SEQUENCIAL_TABELA_PRECO")) {
        // The expected quantity goes into the price lookup only when VARIACAO_UNIDADE_VENDIDA is
        // 1; otherwise the lookup receives 0.
        const Decimal quantidade =
            f("VARIACAO_UNIDADE_VENDIDA").AsInteger() == 1 ? f("PESO_MINIMO_LIBERACAO").AsDecimal() : Decimal(0);
        const PrecoTabelaLiberacao p = PrecoTabela(f("SEQUENCIAL_TABELA_PRECO").Value(), f("SEQUENCIAL_PRODUTO").Value(),
                                                   f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value(), quantidade);
        // Stops here so that the zero or unset amounts of a failed lookup are not stored as
        // previous prices.
        if (!p.achou) Recusa(QStringLiteral("Tabela de Preço sem preço para o produto informado!"), MsgDlgType::mtError);
        f("PRECO_ANTERIOR").SetAsDecimal(p.preco);
        f("PRECO_CUSTO_ANTERIOR").SetAsDecimal(p.precoCusto);
    }
    // 6.
    if (f("PRECO_ANTERIOR").AsDecimal() > f("PRECO_LIBERADO").AsDecimal()) VerificaAlcadaLiberacao();
    // 9 and 10, after any authority outcome.
    if (t.FieldByName(QStringLiteral("TIPO_PRECO")).AsString() == QLatin1String("UN"))
        f("SEQUENCIAL_CONDICAO_PAGAMENTO").Clear();
    else if (!CondicaoPermitida(f("CODIGO_CLIENTE").Value(), f("SEQUENCIAL_TABELA_PRECO").Value(), f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()))
        Recusa(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), MsgDlgType::mtWarning);
    // With VARIACAO_UNIDADE_VENDIDA at 1 the quantity must be above zero: 0 is refused and 0.5
    // passes. For other values the quantity is not examined.
    if (f("VARIACAO_UNIDADE_VENDIDA").AsInteger() == 1 && f("PESO_MINIMO_LIBERACAO").AsDecimal().sign() <= 0)
        Recusa(QStringLiteral("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."),
               MsgDlgType::mtError);
}

}  // namespace orders
