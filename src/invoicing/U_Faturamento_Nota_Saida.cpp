/*
 * Shows and edits one outgoing invoice, the current row of the list form that owns this screen:
 * header, items, transport, discounts, taxes and receivable titles. The header has no query of its
 * own: nota() and campo() work on the owner's Q_Nota_Fiscal, while the detail queries are opened
 * here with that note's key. FormShow sets the calculation mode, picks the SQL variants, opens the
 * details and decides whether the locked controls are released, so the click handlers depend on
 * it. Changes to items, discounts or freight lead to Atualiza_Totais, which writes new totals into
 * the header row without saving it. Adding items or discounts and generating taxes or titles first
 * save a header that is being edited.
 */
#include "invoicing/U_Faturamento_Nota_Saida.h"

#include <QGridLayout>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "frame/C_EntryGrid2.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"
#include "invoicing/U_Faturamento_Nota_Saida_SQL.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Sql;

// Points at the form built last: the constructor assigns it before the queries and controls exist,
// so code reached during construction can see a half-built form through it.
platform::ui::GlobalForm<TF_Faturamento_Nota_Saida> F_Faturamento_Nota_Saida;

namespace {

// The SQL and the accented captions are UTF-8 literals, hence fromUtf8; plain ASCII names go
// through fromLatin1 elsewhere.
QString textoNota(const char* t) { return QString::fromUtf8(t); }

// Looks the connection up by the same name that consultaNota gives its queries, so a transaction
// opened here covers their updates.
platform::db::Database& conexaoNota() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// A routine followed by its commit: nothing of it stays when it fails.
void executaEComita(Sql& s) {
    // A transaction that is already open is joined, not nested. The commit below then also closes
    // the earlier work in it, and a failure rolls that work back too.
    auto& db = conexaoNota();
    if (!db.inTransaction()) db.startTransaction();
    try {
        s.Exec();
        db.commit();
    } catch (...) {
        // The check is needed because the failed call may already have ended the transaction. The
        // exception goes on to the caller, so steps after executaEComita, such as reopening a
        // query, are skipped.
        if (db.inTransaction()) db.rollback();
        throw;
    }
}

}  // namespace

// Writes the cached changes of q to the database in one transaction. ApplyUpdates sends the
// pending rows through the query's update object, and the cache is cleared only after the commit.
// When something fails the rows are still pending in q, so the caller can retry or drop them with
// CancelUpdates, as b_exclui_descontoClick does.
void GravaCache(Query& q) {
    auto& db = conexaoNota();
    if (!db.inTransaction()) db.startTransaction();
    try {
        q.ApplyUpdates();
        db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        throw;
    }
    // Must stay after the commit: clearing the cache earlier would lose the pending rows if the
    // commit failed.
    q.CommitUpdates();
}

namespace {

// Builds a closed query; nothing is fetched until FormShow or Atualiza_Totais binds its parameters
// and opens it. The object name is set so the query can be found by name.
Query* consultaNota(QObject* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono, QStringLiteral("Data_Base"));
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(textoNota(sql));
    return q;
}

}  // namespace

// Builds queries, events and controls, but opens no query. The order matters: the events capture
// this and use controls created further down, such as Edit1 in the AfterOpen of Q_Titulos, so
// opening a query before the layout is finished would reach unset pointers.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Nota_Saida"));
    const QString titulo = QStringLiteral("Detalhes Nota Fiscal");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(900, 640);
    F_Faturamento_Nota_Saida = this;
    // The cast gives null when the owner is another kind of form. The controls then get no data
    // source, but nota() dereferences lista_ without a test, so showing the form requires a
    // TF_Nota_Faturada owner.
    lista_ = qobject_cast<TF_Nota_Faturada*>(owner);
    DataSource* ds = lista_ ? lista_->DS_Nota_Fiscal : nullptr;

    Q_Item_Saida = consultaNota(this, "Q_Item_Saida", Q_Item_Saida_SQL);
    // Posting an item only changes the cache; the rows reach the database when ApplyUpdates runs
    // the insert, modify or delete text of Upd_Item_Saida.
    Q_Item_Saida->CachedUpdates = true;
    Upd_Item_Saida.InsertSQL = textoNota(Upd_Item_Saida_Insert_SQL);
    Upd_Item_Saida.ModifySQL = textoNota(Upd_Item_Saida_Modify_SQL);
    Upd_Item_Saida.DeleteSQL = textoNota(Upd_Item_Saida_Delete_SQL);
    Q_Item_Saida->UpdateObject = &Upd_Item_Saida;
    Q_Desconto_Nota = consultaNota(this, "Q_Desconto_Nota", Q_Desconto_Nota_SQL);
    // Same scheme as the items, but here the form applies the cache itself, right after each post
    // or delete of a discount.
    Q_Desconto_Nota->CachedUpdates = true;
    Upd_Desconto_Nota.InsertSQL = textoNota(Upd_Desconto_Nota_Insert_SQL);
    Upd_Desconto_Nota.ModifySQL = textoNota(Upd_Desconto_Nota_Modify_SQL);
    Upd_Desconto_Nota.DeleteSQL = textoNota(Upd_Desconto_Nota_Delete_SQL);
    Q_Desconto_Nota->UpdateObject = &Upd_Desconto_Nota;
    Q_Total_Desconto = consultaNota(this, "Q_Total_Desconto", Q_Total_Desconto_SQL);
    Q_Tributacao_Saida = consultaNota(this, "Q_Tributacao_Saida", Q_Tributacao_Saida_SQL);
    Q_Totais = consultaNota(this, "Q_Totais", Q_Totais_SQL);
    Q_Titulos = consultaNota(this, "Q_Titulos", Q_Titulos_SQL);
    DS_Item_Saida = new DataSource(this, QStringLiteral("DS_Item_Saida"), Q_Item_Saida);
    DS_Desconto_Nota = new DataSource(this, QStringLiteral("DS_Desconto_Nota"), Q_Desconto_Nota);
    DS_Total_Desconto = new DataSource(this, QStringLiteral("DS_Total_Desconto"), Q_Total_Desconto);
    DS_Tributacao_Saida = new DataSource(this, QStringLiteral("DS_Tributacao_Saida"), Q_Tributacao_Saida);
    DS_Titulos = new DataSource(this, QStringLiteral("DS_Titulos"), Q_Titulos);

    // Display formats belong to the fields, so they are set at each opening, also after FormShow
    // has swapped the SQL. Both item SQL texts therefore have to return these six columns. With
    // \",0.000\" a quantity of 1234.5 shows a thousands separator and three decimals; \"0.00\"
    // shows no separator.
    Q_Item_Saida->AfterOpen = [](DataSet& d) {
        const struct {
            const char *campo, *formato;
        } formatos[] = {{"VALOR_UNITARIO", ",0.000"}, {"QUANTIDADE", ",0.000"}, {"PESO", ",0.000"}, {"VALOR_TOTAL", ",0.00"},
                        {"DESCONTO", "0.00"}, {"VALOR_UNITARIO_PAUTA", "0.000"}};
        for (const auto& f : formatos) d.FieldByName(QString::fromLatin1(f.campo)).DisplayFormat = QString::fromLatin1(f.formato);
    };
    Q_Item_Saida->AfterInsert = [this](DataSet& d) { Q_Item_SaidaAfterInsert(d); };
    Q_Item_Saida->BeforePost = [this](DataSet& d) { Q_Item_SaidaBeforePost(d); };
    Q_Item_Saida->AfterPost = [this](DataSet& d) { Q_Item_SaidaAfterPost(d); };
    Q_Item_Saida->AfterDelete = [this](DataSet& d) { Q_Item_SaidaAfterDelete(d); };
    Q_Desconto_Nota->AfterOpen = [](DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
        d.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral(",0.00");
    };
    Q_Desconto_Nota->BeforePost = [this](DataSet& d) { Q_Desconto_NotaBeforePost(d); };
    Q_Desconto_Nota->AfterPost = [this](DataSet& d) { Q_Desconto_NotaAfterPost(d); };
    Q_Tributacao_Saida->AfterOpen = [](DataSet& d) {
        d.FieldByName(QStringLiteral("BASE_CALCULO")).DisplayFormat = QStringLiteral("0.00");
        d.FieldByName(QStringLiteral("ALIQUOTA")).DisplayFormat = QStringLiteral("0.0000");
        d.FieldByName(QStringLiteral("IMPOSTO_DEBITADO")).DisplayFormat = QStringLiteral("0.00");
    };
    // Runs at every opening of the titles, so reopening the query after generating or editing
    // titles is enough to refresh the codes and the locks. With at least one title, species and
    // agent are copied from the first row; with none, what the user typed in Edit1 and Edit2
    // stays. Edit3 is not touched, since FormShow fills it from the note's payment condition.
    Q_Titulos->AfterOpen = [this](DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
        d.FieldByName(QStringLiteral("VALOR_RECEBIDO")).DisplayFormat = QStringLiteral("0.00");
        // Decides both steps below: with titles present the codes are shown and the generating
        // controls locked; with none they are enabled. b_adicionar_titulos and b_modificar_titulos
        // are not in the list, so single titles can still be added or changed.
        const bool tem = !d.IsEmpty();
        if (tem) {
            d.First();
            Edit1->setText(d.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsString());
            Edit2->setText(d.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsString());
            Label24->setText(d.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).AsString());
            Label25->setText(d.FieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE")).AsString());
        }
        // A note with titles does not generate them again.
        for (QWidget* w : std::initializer_list<QWidget*>{b_gerar_titulos, Edit1, Edit2, Edit3, b_especie, b_agente, b_condicao})
            w->setEnabled(!tem);
    };

    // ---- layout ----
    auto* cliente = new QVBoxLayout(Panel_Client);
    cliente->setContentsMargins(4, 4, 4, 4);
    // Edits made by this helper are bound to the owner's data source, so typing in them changes
    // the current row of the list form and not a copy held here.
    auto edit = [ds](QWidget* pai, const char* nome, const char* campo) {
        return new DBEdit(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    };
    auto rotulo = [](QWidget* pai, const char* nome, const QString& texto) {
        return new Label(pai, QString::fromLatin1(nome), texto);
    };
    auto botao = [](QWidget* pai, const char* nome, const QString& texto) {
        return new SpeedButton(pai, QString::fromLatin1(nome), texto);
    };
    // Grids start read-only; the discount grid is the one that reverses this below.
    auto grade = [](QWidget* pai, const char* nome, DataSource* fonte) {
        auto* g = new DBGrid(pai, QString::fromLatin1(nome), fonte);
        g->ReadOnly = true;
        return g;
    };

    Panel_Cabecalho = new Panel(Panel_Client, QStringLiteral("Panel_Cabecalho"));
    Panel::SetAlign(Panel_Cabecalho, Align::None);
    cliente->addWidget(Panel_Cabecalho);
    auto* g = new QGridLayout(Panel_Cabecalho);
    g->setContentsMargins(2, 2, 2, 2);
    g->addWidget(rotulo(Panel_Cabecalho, "Label1", QStringLiteral("Número")), 0, 0);
    g->addWidget(DBEdit1 = edit(Panel_Cabecalho, "DBEdit1", "NOTA_SAIDA"), 0, 1);
    g->addWidget(rotulo(Panel_Cabecalho, "Label2", QStringLiteral("Espécie")), 0, 2);
    g->addWidget(DBEdit2 = edit(Panel_Cabecalho, "DBEdit2", "ESPECIE"), 0, 3);
    g->addWidget(rotulo(Panel_Cabecalho, "Label3", QStringLiteral("Série")), 0, 4);
    g->addWidget(DBEdit3 = edit(Panel_Cabecalho, "DBEdit3", "SERIE"), 0, 5);
    // A code edit with its search button beside it.
    auto comBotao = [](QWidget* pai, QWidget* campo, SpeedButton*& b, const char* nome) {
        auto* caixa = new QWidget(pai);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        campo->setParent(caixa);
        h->addWidget(campo, 1);
        b = new SpeedButton(caixa, QString::fromLatin1(nome), QStringLiteral("..."));
        b->setFixedWidth(24);
        h->addWidget(b);
        return caixa;
    };
    g->addWidget(rotulo(Panel_Cabecalho, "Label4", QStringLiteral("Pedido")), 1, 0);
    DBEdit4 = edit(Panel_Cabecalho, "DBEdit4", "NUMERO_PEDIDO");
    g->addWidget(comBotao(Panel_Cabecalho, DBEdit4, b_pedido, "b_pedido"), 1, 1);
    g->addWidget(rotulo(Panel_Cabecalho, "Label5", QStringLiteral("Cliente")), 1, 2);
    DBEdit5 = edit(Panel_Cabecalho, "DBEdit5", "CODIGO_CLIENTE");
    g->addWidget(comBotao(Panel_Cabecalho, DBEdit5, b_cliente, "b_cliente"), 1, 3);
    g->addWidget(Label_Razao_Social = rotulo(Panel_Cabecalho, "Label_Razao_Social", QString()), 1, 4, 1, 2);
    g->addWidget(rotulo(Panel_Cabecalho, "Label6", QStringLiteral("Categoria Nota")), 2, 0);
    DBEdit11 = edit(Panel_Cabecalho, "DBEdit11", "SEQUENCIAL_CATEGORIA_PEDIDO");
    g->addWidget(comBotao(Panel_Cabecalho, DBEdit11, b_categoria, "b_categoria"), 2, 1);
    g->addWidget(Label_Categoria = rotulo(Panel_Cabecalho, "Label_Categoria", QString()), 2, 2, 1, 4);
    g->addWidget(rotulo(Panel_Cabecalho, "Label7", QStringLiteral("Emissão")), 3, 0);
    g->addWidget(DBEdit_Emissao = edit(Panel_Cabecalho, "DBEdit_Emissao", "DATA_EMISSAO"), 3, 1);
    g->addWidget(rotulo(Panel_Cabecalho, "Label8", QStringLiteral("Saída")), 3, 2);
    g->addWidget(DBEdit_Saida = edit(Panel_Cabecalho, "DBEdit_Saida", "DATA_SAIDA"), 3, 3);
    g->addWidget(Label_Selo = rotulo(Panel_Cabecalho, "Label_Selo", QStringLiteral("Selo Fiscal")), 4, 0);
    g->addWidget(DBEdit_Selo = edit(Panel_Cabecalho, "DBEdit_Selo", "SELO_FISCAL_NUMERO"), 4, 1);
    g->addWidget(DBEdit_Selo_Digito = edit(Panel_Cabecalho, "DBEdit_Selo_Digito", "SELO_FISCAL_DIGITO"), 4, 2);
    g->addWidget(Label_Selo_Serie = rotulo(Panel_Cabecalho, "Label_Selo_Serie", QStringLiteral("Série")), 4, 3);
    g->addWidget(DBEdit_Selo_Serie = edit(Panel_Cabecalho, "DBEdit_Selo_Serie", "SELO_FISCAL_SERIE"), 4, 4);
    for (DBEdit* e : {DBEdit_Selo, DBEdit_Selo_Digito, DBEdit_Selo_Serie}) e->SetCharCase(CharCase::Upper);

    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    cliente->addWidget(PageControl1, 1);
    TS_Itens = PageControl1->AddPage(QStringLiteral("TS_Itens"), QStringLiteral("&Itens"));
    TS_Transporte = PageControl1->AddPage(QStringLiteral("TS_Transporte"), QStringLiteral("Trans&porte"));
    TS_Valores = PageControl1->AddPage(QStringLiteral("TS_Valores"), QStringLiteral("&Valores"));
    TS_Titulos = PageControl1->AddPage(QStringLiteral("TS_Titulos"), QStringLiteral("Tít&ulos"));

    // Items
    {
        auto* v = new QVBoxLayout(TS_Itens);
        auto* h = new QHBoxLayout;
        v->addLayout(h, 1);
        h->addWidget(DBGrid1 = grade(TS_Itens, "DBGrid1", DS_Item_Saida), 1);
        AddColumns(DBGrid1, {{.Caption = "Produto", .FieldName = "CODIGO_PRODUTO", .Width = 60},
                             {.Caption = "Descrição", .FieldName = "DESCRICAO_PRODUTO", .Width = 200},
                             {.Caption = "Qtde", .FieldName = "QUANTIDADE", .Width = 70},
                             {.Caption = "Peso", .FieldName = "PESO", .Width = 70},
                             {.Caption = "Unidade", .FieldName = "DESCRICAO_TIPO_UNIDADE", .Width = 60},
                             {.Caption = "Valor Unitário", .FieldName = "VALOR_UNITARIO", .Width = 80},
                             {.Caption = "Valor Unit. Pauta", .FieldName = "VALOR_UNITARIO_PAUTA", .Width = 80},
                             {.Caption = "Desc. (%)", .FieldName = "DESCONTO", .Width = 60},
                             {.Caption = "Valor Total", .FieldName = "VALOR_TOTAL", .Width = 80}});
        Panel_Itens = new Panel(TS_Itens, QStringLiteral("Panel_Itens"));
        Panel::SetAlign(Panel_Itens, Align::None);
        auto* b = new QVBoxLayout(Panel_Itens);
        b->addWidget(b_adiciona = botao(Panel_Itens, "b_adiciona", QStringLiteral("&Adiciona")));
        b->addWidget(b_modifica = botao(Panel_Itens, "b_modifica", QStringLiteral("&Modifica")));
        b->addWidget(b_exclui = botao(Panel_Itens, "b_exclui", QStringLiteral("&Exclui")));
        b->addStretch();
        h->addWidget(Panel_Itens);
        auto* vol = new GroupBox(TS_Itens, QStringLiteral("GroupBox1"), QStringLiteral("&Características dos Volumes"));
        auto* gv = new QGridLayout(vol);
        // Each entry takes a label cell and an edit cell, three pairs to a row. Entry 4, \"Peso
        // Bruto\", gets row 4 / 3 = 1 and columns (4 % 3) * 2 = 2 for the label and 3 for the
        // edit.
        const struct {
            const char *rotulo, *nome, *campo;
        } volumes[] = {{"Espécie", "DBEdit6", "ESPECIE_VOLUMES"}, {"Quantidade", "DBEdit7", "QUANTIDADE_VOLUMES"},
                       {"Marca", "DBEdit8", "MARCA"},            {"Peso Líquido", "DBEdit9", "PESO_LIQUIDO"},
                       {"Peso Bruto", "DBEdit10", "PESO_BRUTO"},  {"Total Produtos", "DBEdit13", "TOTAL_PRODUTOS"}};
        int c = 0;
        for (const auto& x : volumes) {
            gv->addWidget(new Label(vol, QString(), QString::fromUtf8(x.rotulo)), c / 3, (c % 3) * 2);
            gv->addWidget(edit(vol, x.nome, x.campo), c / 3, (c % 3) * 2 + 1);
            ++c;
        }
        v->addWidget(vol);
        v->addWidget(rotulo(TS_Itens, "Label_Obs_Corpo", QStringLiteral("&Observação Corpo")));
        v->addWidget(new DBMemo(TS_Itens, QStringLiteral("DBMemo1"), ds, QStringLiteral("OBSERVACOES_CORPO")));
    }
    // Transport
    {
        auto* t = new QGridLayout(TS_Transporte);
        t->addWidget(rotulo(TS_Transporte, "Label9", QStringLiteral("Transportadora")), 0, 0);
        DBEdit12 = edit(TS_Transporte, "DBEdit12", "SEQUENCIAL_TRANSPORTADORA");
        t->addWidget(comBotao(TS_Transporte, DBEdit12, b_transportadora, "b_transportadora"), 0, 1);
        t->addWidget(Label_Transportadora = rotulo(TS_Transporte, "Label_Transportadora", QString()), 0, 2, 1, 2);
        t->addWidget(rotulo(TS_Transporte, "Label10", QStringLiteral("Valor Frete")), 1, 0);
        t->addWidget(DBEdit_Frete = edit(TS_Transporte, "DBEdit_Frete", "VALOR_FRETE"), 1, 1);
        t->addWidget(rotulo(TS_Transporte, "Label11", QStringLiteral("Alíquota Frete %")), 1, 2);
        t->addWidget(DBEdit_Aliquota_Frete = edit(TS_Transporte, "DBEdit_Aliquota_Frete", "ALIQUOTA_FRETE"), 1, 3);
        auto* tipo = new DBRadioGroup(TS_Transporte, QStringLiteral("RG_Tipo_Frete"), QStringLiteral("Tipo Frete"), ds,
                                      QStringLiteral("TIPO_FRETE"));
        tipo->SetItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
        // Matched to the captions by position: choosing CIF stores C in TIPO_FRETE and FOB stores
        // F. Reordering one list means reordering the other.
        tipo->Values = {QStringLiteral("C"), QStringLiteral("F")};
        t->addWidget(tipo, 2, 0, 1, 4);
        t->setRowStretch(3, 1);
        // Freight is an input of the note's total, so leaving either freight edit recomputes it at
        // once.
        DBEdit_Frete->OnExit = [this](QObject*) { Atualiza_Totais(); };
        DBEdit_Aliquota_Frete->OnExit = [this](QObject*) { Atualiza_Totais(); };
    }
    // Values
    {
        auto* v = new QGridLayout(TS_Valores);
        Panel_Desconto = new Panel(TS_Valores, QStringLiteral("Panel_Desconto"));
        Panel::SetAlign(Panel_Desconto, Align::None);
        auto* pd = new QHBoxLayout(Panel_Desconto);
        pd->addWidget(DBGrid3 = grade(Panel_Desconto, "DBGrid3", DS_Desconto_Nota), 1);
        DBGrid3->setEnabled(false);
        // The discounts are typed in the grid itself, once the note's controls are unlocked.
        DBGrid3->ReadOnly = false;
        AddColumns(DBGrid3, {{.Caption = "Tipo", .FieldName = "DESCRICAO_TIPO", .Width = 110, .Editing = true},
                             {.Caption = "Valor", .FieldName = "VALOR", .Width = 90, .Editing = true}});
        auto* bd = new QVBoxLayout;
        bd->addWidget(b_adiciona_desconto = botao(Panel_Desconto, "b_adiciona_desconto", QStringLiteral("A&diciona")));
        bd->addWidget(b_modifica_desconto = botao(Panel_Desconto, "b_modifica_desconto", QStringLiteral("Modi&fica")));
        bd->addWidget(b_exclui_desconto = botao(Panel_Desconto, "b_exclui_desconto", QStringLiteral("E&xclui")));
        bd->addStretch();
        pd->addLayout(bd);
        v->addWidget(Panel_Desconto, 0, 0);
        auto* totais = new GroupBox(TS_Valores, QStringLiteral("GroupBox2"), QStringLiteral("Totais Nota"));
        auto* gt = new QGridLayout(totais);
        gt->addWidget(new Label(totais, QString(), QStringLiteral("Total Produtos")), 0, 0);
        gt->addWidget(Label_Total_Produtos = rotulo(totais, "Label_Total_Produtos", QString()), 0, 1);
        gt->addWidget(new Label(totais, QString(), QStringLiteral("Descontos")), 1, 0);
        gt->addWidget(Label_Total_Descontos = rotulo(totais, "Label_Total_Descontos", QString()), 1, 1);
        gt->addWidget(new Label(totais, QString(), QStringLiteral("Valor Total")), 2, 0);
        gt->addWidget(Label_Total_Nota = rotulo(totais, "Label_Total_Nota", QString()), 2, 1);
        v->addWidget(totais, 0, 1);
        auto* trib = new GroupBox(TS_Valores, QStringLiteral("GroupBox3"), QStringLiteral("&Tributação de Impostos"));
        auto* gtr = new QHBoxLayout(trib);
        gtr->addWidget(DBGrid2 = grade(trib, "DBGrid2", DS_Tributacao_Saida), 1);
        AddColumns(DBGrid2, {{.Caption = "Imposto", .FieldName = "DESCRICAO_IMPOSTO", .Width = 100},
                             {.Caption = "Tributação", .FieldName = "DESCRICAO_TRIBUTACAO", .Width = 90},
                             {.Caption = "Natureza Operação", .FieldName = "CODIGO_NATUREZA_OPERACAO", .Width = 90},
                             {.Caption = "Base Cálculo", .FieldName = "BASE_CALCULO", .Width = 90},
                             {.Caption = "Alíquota", .FieldName = "ALIQUOTA", .Width = 70},
                             {.Caption = "Valor", .FieldName = "IMPOSTO_DEBITADO", .Width = 90}});
        gtr->addWidget(b_gerar = botao(trib, "b_gerar", QStringLiteral("Gerar")));
        v->addWidget(trib, 1, 0, 1, 2);
        v->addWidget(rotulo(TS_Valores, "Label12", QStringLiteral("Natureza Operação")), 2, 0);
        v->addWidget(edit(TS_Valores, "DBEdit14", "DESCRICAO_NATUREZA_OPERACAO"), 2, 1);
        v->addWidget(rotulo(TS_Valores, "Label_Obs", QStringLiteral("&Observações")), 3, 0);
        v->addWidget(new DBMemo(TS_Valores, QStringLiteral("DBMemo2"), ds, QStringLiteral("OBSERVACOES")), 4, 0, 1, 2);
    }
    // Titles
    {
        auto* v = new QVBoxLayout(TS_Titulos);
        v->addWidget(DBGrid4 = grade(TS_Titulos, "DBGrid4", DS_Titulos), 1);
        AddColumns(DBGrid4, {{.Caption = "Banco", .FieldName = "CODIGO_BANCO", .Width = 50},
                             {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
                             {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
                             {.Caption = "Número", .FieldName = "NUMERO_TITULO", .Width = 90},
                             {.Caption = "Valor", .FieldName = "VALOR", .Width = 90},
                             {.Caption = "Empenho", .FieldName = "CODIGO_EMPENHO", .Width = 80},
                             {.Caption = "Baixa", .FieldName = "DATA_BAIXA", .Width = 80},
                             {.Caption = "Recebido", .FieldName = "VALOR_RECEBIDO", .Width = 80}});
        auto* gt = new QGridLayout;
        v->addLayout(gt);
        // The table holds the addresses of the members, so the loop below both creates the
        // controls and fills the member pointers. The fields of each row must stay in the declared
        // order.
        const struct {
            const char *rotulo, *nome, *nomeRotulo, *nomeBotao;
            Edit** e;
            Label** l;
            SpeedButton** b;
        } codigos[] = {{"Espécie Cobrança", "Edit1", "Label24", "b_especie", &Edit1, &Label24, &b_especie},
                       {"Agente Venda", "Edit2", "Label25", "b_agente", &Edit2, &Label25, &b_agente},
                       {"Condição Pagamento", "Edit3", "Label27", "b_condicao", &Edit3, &Label27, &b_condicao}};
        int r = 0;
        for (const auto& c : codigos) {
            gt->addWidget(new Label(TS_Titulos, QString(), QString::fromUtf8(c.rotulo)), r, 0);
            *c.e = new Edit(TS_Titulos, QString::fromLatin1(c.nome));
            gt->addWidget(comBotao(TS_Titulos, *c.e, *c.b, c.nomeBotao), r, 1);
            gt->addWidget(*c.l = new Label(TS_Titulos, QString::fromLatin1(c.nomeRotulo)), r, 2);
            ++r;
        }
        gt->setColumnStretch(2, 1);
        auto* bt = new QHBoxLayout;
        bt->addWidget(b_gerar_titulos = botao(TS_Titulos, "b_gerar_titulos", QStringLiteral("G&erar Títulos ")));
        bt->addWidget(b_adicionar_titulos = botao(TS_Titulos, "b_adicionar_titulos", QStringLiteral("Adiciona&r Títulos")));
        bt->addWidget(b_modificar_titulos = botao(TS_Titulos, "b_modificar_titulos", QStringLiteral("&Modificar Títu&los")));
        v->addLayout(bt);
    }

    b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](QObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject* s) { b_excluiClick(s); };
    b_adiciona_desconto->OnClick = [this](QObject* s) { b_adiciona_descontoClick(s); };
    b_modifica_desconto->OnClick = [this](QObject* s) { b_modifica_descontoClick(s); };
    b_exclui_desconto->OnClick = [this](QObject* s) { b_exclui_descontoClick(s); };
    b_gerar->OnClick = [this](QObject* s) { b_gerarClick(s); };
    b_gerar_titulos->OnClick = [this](QObject* s) { b_gerar_titulosClick(s); };
    b_adicionar_titulos->OnClick = [this](QObject* s) { b_adicionar_titulosClick(s); };
    b_modificar_titulos->OnClick = [this](QObject* s) { b_modificar_titulosClick(s); };
    DBGrid4->OnDblClick = [this](QObject* s) { b_modificar_titulosClick(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit11->OnExit = [this](QObject* s) { DBEdit11Exit(s); };
    DBEdit12->OnExit = [this](QObject* s) { DBEdit12Exit(s); };
    Edit1->OnExit = [this](QObject* s) { Edit1Exit(s); };
    Edit2->OnExit = [this](QObject* s) { Edit2Exit(s); };
    Edit3->OnExit = [this](QObject* s) { Edit3Exit(s); };
    b_pedido->OnClick = [this](QObject* s) { b_pedidoClick(s); };
    b_cliente->OnClick = [this](QObject* s) { b_clienteClick(s); };
    b_categoria->OnClick = [this](QObject* s) { b_categoriaClick(s); };
    b_transportadora->OnClick = [this](QObject* s) { b_transportadoraClick(s); };
    b_especie->OnClick = [this](QObject* s) { b_especieClick(s); };
    b_agente->OnClick = [this](QObject* s) { b_agenteClick(s); };
    b_condicao->OnClick = [this](QObject* s) { b_condicaoClick(s); };
    // Pairs each code edit with its search button, so F3 in the edit does the same as a click.
    // Placed after the layout because the pointers are copied into the table here.
    const std::pair<CustomEdit*, SpeedButton*> pesquisas[] = {{DBEdit4, b_pedido},         {DBEdit5, b_cliente},
                                                              {DBEdit11, b_categoria},     {DBEdit12, b_transportadora},
                                                              {Edit1, b_especie},          {Edit2, b_agente},
                                                              {Edit3, b_condicao}};
    for (auto [e, b] : pesquisas)
        e->OnKeyDown = [b = b](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3) return;
            // Zeroing the key marks it as handled. The enabled test keeps F3 from opening a search
            // for a code that is locked at that moment.
            key = 0;
            if (b->isEnabled()) b->Click();
        };

    // Grid menus: an entry clicks its button only while the button is enabled.
    const auto seHabilitado = [](SpeedButton* b) {
        return [b](QObject*) {
            if (b->isEnabled()) b->Click();
        };
    };
    PopupMenu_Itens = new PopupMenu(this, QStringLiteral("PopupMenu_Itens"));
    Adiciona2 = PopupMenu_Itens->AddItem(QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), {}, false);
    Modifica2 = PopupMenu_Itens->AddItem(QStringLiteral("Modifica2"), QStringLiteral("Modifica"), {}, false);
    Exclui2 = PopupMenu_Itens->AddItem(QStringLiteral("Exclui2"), QStringLiteral("Exclui"), {}, false);
    Adiciona2->OnClick = seHabilitado(b_adiciona);
    Modifica2->OnClick = seHabilitado(b_modifica);
    Exclui2->OnClick = seHabilitado(b_exclui);
    AttachPopupMenu(DBGrid1, PopupMenu_Itens);
    PopupMenu_Desconto = new PopupMenu(this, QStringLiteral("PopupMenu_Desconto"));
    Adiciona3 = PopupMenu_Desconto->AddItem(QStringLiteral("Adiciona3"), QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), false);
    Modifica3 = PopupMenu_Desconto->AddItem(QStringLiteral("Modifica3"), QStringLiteral("Modifica"), QKeySequence(Qt::Key_Return), false);
    Exclui3 = PopupMenu_Desconto->AddItem(QStringLiteral("Exclui3"), QStringLiteral("Exclui"),
                                          QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    Adiciona3->OnClick = seHabilitado(b_adiciona_desconto);
    Modifica3->OnClick = [this](QObject* s) { b_modifica_descontoClick(s); };
    Exclui3->OnClick = seHabilitado(b_exclui_desconto);
    AttachPopupMenu(DBGrid3, PopupMenu_Desconto);
    PopupMenu_Titulos = new PopupMenu(this, QStringLiteral("PopupMenu_Titulos"));
    GerarTitulos1 = PopupMenu_Titulos->AddItem(QStringLiteral("GerarTitulos1"), QStringLiteral("Gerar Títulos"),
                                               QKeySequence(Qt::CTRL | Qt::Key_G), false);
    AdicionarTitulos1 = PopupMenu_Titulos->AddItem(QStringLiteral("AdicionarTitulos1"), QStringLiteral("Adicionar Títulos"),
                                                   QKeySequence(Qt::Key_Insert), false);
    ModificarTitulos1 = PopupMenu_Titulos->AddItem(QStringLiteral("ModificarTitulos1"), QStringLiteral("Modificar Títulos"),
                                                   QKeySequence(Qt::Key_Return), false);
    GerarTitulos1->OnClick = seHabilitado(b_gerar_titulos);
    AdicionarTitulos1->OnClick = seHabilitado(b_adicionar_titulos);
    ModificarTitulos1->OnClick = seHabilitado(b_modificar_titulos);
    AttachPopupMenu(DBGrid4, PopupMenu_Titulos);
    // Fetches the discount total again on a change of tab. Close and Open keep the key bound by
    // abreDetalhes; the Active test skips this before the details have been opened.
    PageControl1->OnChange = [this](QObject*) {
        if (Q_Total_Desconto->Active()) {
            Q_Total_Desconto->Close();
            Q_Total_Desconto->Open();
        }
    };
    // Alt+I, Alt+P, Alt+V and Alt+U switch tabs; their menu is never shown.
    auto* abas = new PopupMenu(this, QStringLiteral("PopupMenu_Abas"));
    const struct {
        const char *nome, *texto;
        int tecla;
        TabSheet* aba;
    } atalhos[] = {{"Itens1", "&Itens", Qt::Key_I, TS_Itens},
                   {"Transporte1", "Trans&porte", Qt::Key_P, TS_Transporte},
                   {"Valores1", "&Valores", Qt::Key_V, TS_Valores},
                   {"Titulos1", "Tít&ulos", Qt::Key_U, TS_Titulos}};
    // AddItem returns the new entry, and its click handler is set in the same statement. The page
    // pointer is copied into the handler because the table and the loop variable are gone by the
    // time it runs.
    for (const auto& a : atalhos)
        abas->AddItem(QString::fromLatin1(a.nome), QString::fromUtf8(a.texto), QKeySequence(Qt::ALT | a.tecla))->OnClick =
            [this, aba = a.aba](QObject*) { PageControl1->SetActivePage(aba); };
    DBGrid1->OnTitleClick = [](platform::ui::Grid& grade, int coluna) { velmo::OrdenaPorColuna(grade, coluna); };
    FirstTabField = DBEdit1;
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };

    // One item form is created with the screen and reused by the add, change and delete buttons,
    // which each pass it Q_Item_Saida.
    F_Item = Form::Create<TF_Faturamento_Nota_Saida_Item>(this, this);
}

TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida() = default;

// The header dataset belongs to the list form. It follows that form's cursor, so reloading or
// moving the list changes which note this screen works on; passoPeso has to find its row again for
// that reason.
Query& TF_Faturamento_Nota_Saida::nota() const { return *lista_->Q_Nota_Fiscal; }
// Gives the field of the current header row. Writing through it requires nota() to be in edit
// mode, which is why several methods call Edit() first.
Field& TF_Faturamento_Nota_Saida::campo(const char* nome) const { return nota().FieldByName(QString::fromLatin1(nome)); }

// Tells whether the load open in the billing screen is of the kind that lets notes be edited here:
// MARCHANT above zero, or DISTRIBUIR equal to C. MARCHANT 0 with DISTRIBUIR C gives true; MARCHANT
// 0 with another letter gives false. Without the billing screen, or with its load query closed or
// empty, the answer is false.
bool TF_Faturamento_Nota_Saida::cargaMarchant() const {
    auto* fat = billing::F_Faturamento.get();
    if (!fat || !fat->Q_Romaneio->Active() || fat->Q_Romaneio->IsEmpty()) return false;
    return fat->Q_Romaneio->FieldByName(QStringLiteral("MARCHANT")).AsFloat() > 0 ||
           fat->Q_Romaneio->FieldByName(QStringLiteral("DISTRIBUIR")).AsString() == QLatin1String("C");
}

// The one list of controls that DesabilitaAlteracoes locks and FormShow may release. A panel and
// its buttons are both listed because a widget disabled by itself stays disabled when its parent
// is enabled. A new editing control that should follow the lock has to be added here.
std::vector<QWidget*> TF_Faturamento_Nota_Saida::travados() const {
    return {DBEdit_Frete, DBEdit_Aliquota_Frete, b_adiciona, b_modifica, b_exclui, Panel_Itens, DBEdit1, DBEdit_Emissao,
            DBEdit_Saida, DBEdit4, b_pedido, DBEdit5, b_cliente, DBEdit11, b_categoria, Panel_Desconto, b_adiciona_desconto,
            b_modifica_desconto, b_exclui_desconto};
}

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes() {
    for (QWidget* w : travados()) w->setEnabled(false);
}

// Binds the current note's key to the five detail queries and opens them again, so each of their
// SQL texts needs the parameter sequencial_nota_saida. Q_Totais is left out because it also needs
// freight and tax values, which Atualiza_Totais works out. Opening Q_Titulos fires its AfterOpen,
// which sets the title controls.
void TF_Faturamento_Nota_Saida::abreDetalhes() {
    const QVariant chave = campo("SEQUENCIAL_NOTA_SAIDA").Value();
    for (Query* q : {Q_Item_Saida, Q_Tributacao_Saida, Q_Desconto_Nota, Q_Titulos, Q_Total_Desconto}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_nota_saida")).setValue(chave);
        q->Open();
    }
}

// Prepares the screen for the current note. It locks the editing controls first and releases them
// only at the end, for a load that allows it. In between come the settings, the choice of SQL and
// the opening of the details, in that order, since the later steps use the earlier ones.
void TF_Faturamento_Nota_Saida::FormShow(QObject* sender) {
    FirstTabField = DBEdit1;
    DesabilitaAlteracoes();
    TF_DetailGrid2::FormShow(sender);
    calculo_faturamento = velmo::RetornaConfig(QStringLiteral("calculo_faturamento")).toString();
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    // Column indexes start at zero: Banco is 0, so 5 is the sixth column, the one bound to
    // CODIGO_EMPENHO. Changing the columns of DBGrid4 means adjusting this index.
    DBGrid4->SetColumnCaption(5, plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    const QString ramo = velmo::RetornaRamoAtividade(campo("CODIGO_EMPRESA").AsInteger());
    // Comes from the company's line of business, not from calculo_faturamento. The two are
    // separate switches, and a note can meet the conditions of both.
    metodoC_ = velmo::RamoFrigOuSoap(ramo);
    // The queries are closed before their SQL text is replaced. abreDetalhes then binds the key to
    // the new text and opens them.
    Q_Item_Saida->Close();
    Q_Titulos->Close();
    Q_Item_Saida->SetSql(textoNota(metodoC_ ? Q_Item_Saida_MetodoC_SQL : Q_Item_Saida_SQL));
    Q_Titulos->SetSql(textoNota(metodoC_ ? Q_Titulos_MetodoC_SQL : Q_Titulos_SQL));
    abreDetalhes();
    DBEdit2->setEnabled(!metodoC_);
    DBEdit3->setEnabled(!metodoC_);
    // Edit3 holds the payment condition's code, while the note stores its key, so the key is
    // translated here and translated back in b_gerar_titulosClick. \"0\" stands for no condition;
    // Edit3Exit and the title generation treat it like an empty edit.
    if (campo("SEQUENCIAL_CONDICAO_PAGAMENTO").IsNull()) {
        Edit3->setText(QStringLiteral("0"));
        Label27->setText(QString());
    } else {
        Sql c(textoNota(Codigo_Condicao_SQL));
        c.Bind("sequencial", campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value());
        Edit3->setText(c.Text());
        // Setting the text by code does not fire the exit event, so it is called directly to show
        // the description.
        Edit3Exit(Edit3);
    }
    // Remembers the order number the note had on opening; DBEdit4Exit compares with it to skip the
    // lookup when the number is the same.
    numero_pedido = campo("NUMERO_PEDIDO").Value();
    mostraDescricoes();
    PageControl1->SetActivePage(TS_Itens);
    // Only a load accepted by cargaMarchant can be unlocked, and only while nothing has been
    // distributed: the query is closed, empty, or has a QUANTIDADE of zero or less. With a
    // quantity of 12.5 the controls stay locked and just the exit button is enabled. For other
    // loads the lock set at the start stays as it is.
    if (cargaMarchant()) {
        Query* dist = lista_->Q_Distribuido;
        const bool nadaDistribuido = !dist->Active() || dist->IsEmpty() ||
                                     dist->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() <= 0;
        if (nadaDistribuido) {
            for (QWidget* w : travados()) w->setEnabled(true);
            velmo::HabilitaControles(this, true);
        }
        else B_Sair->setEnabled(true);
    }
    Sql selo(textoNota(Utiliza_Selo_Fiscal_SQL));
    selo.Bind("empresa", campo("CODIGO_EMPRESA").Value());
    // A null result converts to 0, so the five seal controls are hidden unless the company's
    // setting is exactly 1.
    const bool usaSelo = selo.Value().toInt() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit_Selo, DBEdit_Selo_Digito, DBEdit_Selo_Serie, Label_Selo,
                                                      Label_Selo_Serie})
        w->setVisible(usaSelo);
}

void TF_Faturamento_Nota_Saida::Grava() {
    TF_DetailGrid2::Grava();
}

// Saves a header with pending edits and puts it back in edit mode, so the user can go on typing.
// Detail rows and database routines receive just the note's key and work from the stored row;
// without this step they would miss values still on the screen. A header that is not being edited
// is left alone.
void TF_Faturamento_Nota_Saida::gravaSeEditando() {
    if (!nota().Editing()) return;
    Grava();
    nota().Edit();
}

// Recomputes the note's totals: it gathers freight and taxes, lets parametrosTotais turn them into
// the values to count, runs the totals query with these, and puts the result in the labels and in
// the header row. The header is left in edit mode and unsaved, so a caller that needs the totals
// stored has to call Grava, as FormClose does.
void TF_Faturamento_Nota_Saida::Atualiza_Totais() {
    const QVariant chave = campo("SEQUENCIAL_NOTA_SAIDA").Value();
    // Reads one tax amount of the note, from the first column of the result. The type and the
    // taxation are passed on to the SQL as they come; a null taxation is bound as null.
    auto imposto = [&chave](int tipo, const QVariant& tributacao) {
        Sql s(textoNota(Imposto_Nota_SQL));
        s.Bind("sequencial_nota_saida", chave).Bind("tipo_imposto", tipo).Bind("tipo_tributacao", tributacao);
        return s.Open().Fields(0).AsDecimal();
    };
    ParametrosTotais p;
    p.metodoC = metodoC_;
    p.calculoFaturamento = calculo_faturamento;
    p.frete = campo("VALOR_FRETE").AsDecimal();
    // A tax that is not read here keeps the default of ParametrosTotais. The IPI is fetched in two
    // cases: the company mode metodoC_, or the METODO_D calculation.
    if (metodoC_ || calculo_faturamento == QLatin1String("METODO_D")) p.ipi = imposto(2, QVariant());
    if (metodoC_) {
        p.icmsSubstituicao = imposto(1, 5);
        Sql fixo(textoNota(Frete_Valor_Fixo_SQL));
        fixo.Bind("sequencial_nota_saida", chave);
        p.freteValorFixo = fixo.Value().toInt() == 1;
    }
    // Whether freight and taxes count, and how much of them, is decided in this one call; the
    // query below gets its results and not the raw values.
    const ValoresTotais v = parametrosTotais(p);
    Q_Totais->Close();
    Q_Totais->SetSql(textoNota(metodoC_ ? Q_Totais_MetodoC_SQL : Q_Totais_SQL));
    Q_Totais->ParamByName(QStringLiteral("sequencial_nota_saida")).setValue(chave);
    Q_Totais->ParamByName(QStringLiteral("valor_frete")).setAsDecimal(v.valorFrete);
    Q_Totais->ParamByName(QStringLiteral("valor_ipi")).setAsDecimal(v.valorIpi);
    // Bound under the same condition that chose the SQL text above, because this parameter goes
    // with the metodoC text.
    if (metodoC_) Q_Totais->ParamByName(QStringLiteral("icms_substituicao")).setAsDecimal(v.icmsSubstituicao);
    Q_Totais->Open();
    // Summed from the rows loaded in memory, so items posted but still cached are counted. Rows of
    // 10 and 2.5 give 12.5; a closed or empty query gives zero, which then goes into
    // QUANTIDADE_VOLUMES.
    rtl::Decimal quantidade;
    if (Q_Item_Saida->Active())
        for (Q_Item_Saida->First(); !Q_Item_Saida->Eof(); Q_Item_Saida->Next())
            quantidade += Q_Item_Saida->FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
    // Reopening discards changes that are still cached, so a discount must be applied with
    // GravaCache before this method runs; the discount handlers keep that order. The key bound by
    // abreDetalhes is reused.
    for (Query* q : {Q_Desconto_Nota, Q_Total_Desconto}) {
        q->Close();
        q->Open();
    }
    const auto moeda = [this](const char* f) {
        return rtl::FormatFloat(QStringLiteral(",0.00"), Q_Totais->FieldByName(QString::fromLatin1(f)).AsDecimal());
    };
    Label_Total_Produtos->setText(moeda("TOTAL_PRODUTOS"));
    Label_Total_Descontos->setText(moeda("TOTAL_DESCONTOS"));
    Label_Total_Nota->setText(moeda("TOTAL_NOTA"));
    // Field writes need edit mode, and the callers do not guarantee it: the note may just have
    // been opened or saved.
    if (!nota().Editing()) nota().Edit();
    campo("VALOR_TOTAL").SetAsDecimal(Q_Totais->FieldByName(QStringLiteral("TOTAL_NOTA")).AsDecimal());
    campo("TOTAL_PRODUTOS").SetAsDecimal(Q_Totais->FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsDecimal());
    campo("QUANTIDADE_VOLUMES").SetAsDecimal(quantidade);
}

// Logs the current item row with user and server time, and keeps the text in ultimo_log. The row
// has to be the one concerned, so a deletion must log before the row goes, and an empty query must
// be ruled out first.
void TF_Faturamento_Nota_Saida::auditoriaItem(const QString& acao, const QString& tipo) {
    const QString texto =
        acao + QStringLiteral(" - ID Item Saida Produto: ") + Q_Item_Saida->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsString() +
        QStringLiteral(" - Quantidade: ") + Q_Item_Saida->FieldByName(QStringLiteral("QUANTIDADE")).AsString() +
        QStringLiteral(" - Peso: ") + Q_Item_Saida->FieldByName(QStringLiteral("PESO")).AsString() +
        QStringLiteral(" - Total: ") + Q_Item_Saida->FieldByName(QStringLiteral("VALOR_TOTAL")).AsString() +
        QStringLiteral(" - Usuário: ") + velmo::RetornaUsuario() + QStringLiteral(" - Data: ") +
        rtl::DateTimeToStr(velmo::RetornaDataServidor());
    ultimo_log = texto;
    velmo::GravaLog(texto, tipo, QStringLiteral("F_Faturamento_Nota_Saida"));
}

// Runs the weight routine for the note, then reloads the list so that the values it stored show
// up. Called after an item is added or deleted when the calculation is METODO_B.
void TF_Faturamento_Nota_Saida::passoPeso() {
    // Kept as a copy because the reload replaces the rows; reading the field afterwards could give
    // the key of another note.
    const QVariant chave = campo("SEQUENCIAL_NOTA_SAIDA").Value();
    Sql s(textoNota(Calcula_Peso_B_SQL));
    s.Bind("sequencial", chave);
    executaEComita(s);
    lista_->Ativa_Query(campo("SEQUENCIAL_ROMANEIO").AsFloat());
    // The reload may leave the list on a different note. Without this step nota() and campo()
    // would go on with that one.
    nota().Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave);
}

// Logs the request, saves the header if it is being edited, lets the item form insert, and then
// refreshes the totals. The log is written before the item form opens, so it shows the note's
// total as it was before the new item. b_categoriaClick also calls it, to go straight to an item.
void TF_Faturamento_Nota_Saida::b_adicionaClick(QObject*) {
    const QString texto = QStringLiteral("(Inclusão - Itens NF) - Nota Saída: ") + campo("NOTA_SAIDA").AsString() +
                          QStringLiteral(" - Valor Total: ") + campo("VALOR_TOTAL").AsString() + QStringLiteral(" - Usuário: ") +
                          velmo::RetornaUsuario() + QStringLiteral(" - Data: ") +
                          rtl::DateTimeToStr(velmo::RetornaDataServidor());
    ultimo_log = texto;
    velmo::GravaLog(texto, QStringLiteral("insert"), QStringLiteral("F_Faturamento_Nota_Saida"));
    gravaSeEditando();
    F_Item->NovoRegistro(Q_Item_Saida);
    Atualiza_Totais();
    if (calculo_faturamento == QLatin1String("METODO_B")) passoPeso();
}

void TF_Faturamento_Nota_Saida::b_modificaClick(QObject*) {
    if (Q_Item_Saida->IsEmpty()) return;
    // Written before the item form opens, so this entry holds the old quantity, weight and total;
    // Q_Item_SaidaAfterPost logs the row again with the new ones.
    auditoriaItem(QStringLiteral("(Alteração - Itens NF)"), QStringLiteral("update"));
    F_Item->AlteraRegistro(Q_Item_Saida);
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::b_excluiClick(QObject*) {
    if (Q_Item_Saida->IsEmpty()) return;
    auditoriaItem(QStringLiteral("(Exclusão - Itens NF [Antes])"), QStringLiteral("delete"));
    // Taken before the deletion because Q_Item_SaidaAfterDelete needs the key, and by then the
    // current row is another one or none.
    id_item_excluido = Q_Item_Saida->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsInteger();
    F_Item->ExcluiRegistro(Q_Item_Saida);
    Atualiza_Totais();
    if (calculo_faturamento == QLatin1String("METODO_B")) passoPeso();
}

// Gives a new item its key from a sequence, ties it to the current note and sets zeros so the item
// form does not start with nulls. The unit follows the calculation: METODO_B starts with U and a
// weight of 0, the others with P. The letter and its description must agree;
// Q_Item_SaidaBeforePost derives the description again from the letter.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_ven.sq_item_saida_produto")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(campo("SEQUENCIAL_NOTA_SAIDA").Value());
    for (const char* c : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"}) d.FieldByName(QString::fromLatin1(c)).SetValue(0);
    if (calculo_faturamento == QLatin1String("METODO_B")) {
        d.FieldByName(QStringLiteral("PESO")).SetValue(0);
        d.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetValue(QStringLiteral("U"));
        d.FieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE")).SetValue(QStringLiteral("Unidade"));
    } else {
        d.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetValue(QStringLiteral("P"));
        d.FieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE")).SetValue(QStringLiteral("Peso"));
    }
}

// Completes and checks an item before it enters the cache: the product code is turned into its
// key, the unit description derived, and missing list price and tax data looked up. Abort raises
// an exception, so an unknown product or a missing tax group stops the post and the row stays in
// editing.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost(DataSet& d) {
    const auto f = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const QVariant produto = velmo::RetornaValorCampo(QStringLiteral("velmo_ven.produto"), QStringLiteral("sequencial_produto"),
                                                      QStringLiteral("codigo_produto"), QString(), f("CODIGO_PRODUTO").Value());
    if (produto.isNull()) {
        MessageDlg(QStringLiteral("Produto não encontrado!"), MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
    f("SEQUENCIAL_PRODUTO").SetValue(produto);
    f("DESCRICAO_TIPO_UNIDADE").SetValue(f("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("U") ? QStringLiteral("Unidade")
                                                                                                 : QStringLiteral("Peso"));
    // Looked up only when null, so a value already in the row, zero included, is kept.
    if (f("VALOR_UNITARIO_PAUTA").IsNull()) {
        Sql pauta(textoNota(Preco_Pauta_SQL));
        pauta.Bind("sequencial_produto", produto);
        f("VALOR_UNITARIO_PAUTA").SetValue(pauta.Value());
    }
    // The three tax fields are handled as a set. If the operation code and the ICMS rate are
    // filled but the reduction is null, the lookup runs and replaces all three, so values from
    // different sources are not mixed.
    if (!f("CODIGO_NATUREZA_OPERACAO").IsNull() && !f("ALIQUOTA_ICMS").IsNull() && !f("ALIQUOTA_REDUCAO").IsNull()) return;
    Sql grupo(textoNota(Grupo_Icms_Item_SQL));
    grupo.Bind("sequencial_nota_saida", campo("SEQUENCIAL_NOTA_SAIDA").Value()).Bind("sequencial_produto", produto);
    auto& g = grupo.Open();
    if (g.IsEmpty()) {
        MessageDlg(QStringLiteral("Grupo Icms não encontrado para o produto!"), MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
    f("CODIGO_NATUREZA_OPERACAO").SetValue(g.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Value());
    f("ALIQUOTA_ICMS").SetValue(g.FieldByName(QStringLiteral("ALIQUOTA")).Value());
    f("ALIQUOTA_REDUCAO").SetValue(g.FieldByName(QStringLiteral("REDUCAO")).Value());
}

// Fires for inserted and changed rows alike, so a new item also leaves an entry here, under the
// type update, with the values as posted.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost(DataSet&) {
    auditoriaItem(QStringLiteral("(Alteração - Itens NF [Gravação])"), QStringLiteral("update"));
}

// Runs Libera_Caixas_Item_SQL for the item just removed, when the company is in metodoC_ mode and
// the load passes cargaMarchant. It relies on id_item_excluido, which b_excluiClick sets; a
// deletion started elsewhere has to set it as well.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete(DataSet&) {
    if (!metodoC_ || !cargaMarchant()) return;
    Sql s(textoNota(Libera_Caixas_Item_SQL));
    s.Bind("id_item_saida_produto", id_item_excluido);
    s.Exec();
}

// Starts a new discount row and leaves it open for typing in the grid. Nothing is stored yet: the
// post, when the user leaves the row, runs Q_Desconto_NotaBeforePost and then
// Q_Desconto_NotaAfterPost, which applies the cache. The starting type is PR with its matching
// description.
void TF_Faturamento_Nota_Saida::b_adiciona_descontoClick(QObject*) {
    gravaSeEditando();
    Q_Desconto_Nota->Append();
    Q_Desconto_Nota->FieldByName(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_nota_saida_desconto")));
    Q_Desconto_Nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(campo("SEQUENCIAL_NOTA_SAIDA").Value());
    Q_Desconto_Nota->FieldByName(QStringLiteral("TIPO")).SetValue(QStringLiteral("PR"));
    Q_Desconto_Nota->FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetValue(QStringLiteral("Promocional"));
}

void TF_Faturamento_Nota_Saida::b_modifica_descontoClick(QObject*) {
    if (!Q_Desconto_Nota->IsEmpty()) Q_Desconto_Nota->Edit();
}

// The question is asked only when there is a row to delete. The deletion first goes to the cache
// and is then applied at once.
void TF_Faturamento_Nota_Saida::b_exclui_descontoClick(QObject*) {
    if (!Q_Desconto_Nota->IsEmpty() &&
        MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
        Q_Desconto_Nota->Delete();
        try {
            GravaCache(*Q_Desconto_Nota);
        } catch (...) {
            // Drops the cached deletion, so the discount shows again and is not sent with the next
            // GravaCache. The exception goes on, which also skips the totals below.
            Q_Desconto_Nota->CancelUpdates();
            throw;
        }
    }
    Atualiza_Totais();
}

// The grid shows and edits the description, while the table stores the short code. The code is
// derived here at each post, so the two cannot drift apart.
void TF_Faturamento_Nota_Saida::Q_Desconto_NotaBeforePost(DataSet& d) {
    d.FieldByName(QStringLiteral("TIPO")).SetValue(tipoDesconto(d.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString()));
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterPost(DataSet&) {
    // Must come before the totals: Atualiza_Totais reopens this query, which would throw away a
    // discount still in the cache, and the totals are read from the database.
    GravaCache(*Q_Desconto_Nota);
    Atualiza_Totais();
}

// Has the database work out the note's taxes, reloads the tax grid, and then copies the resulting
// operation code and description into the header. Those two fields are left in an open edit, to be
// stored with the next save.
void TF_Faturamento_Nota_Saida::b_gerarClick(QObject*) {
    gravaSeEditando();
    Sql s(textoNota(Tributacao_SQL));
    s.Bind("sequencial_nota_saida", campo("SEQUENCIAL_NOTA_SAIDA").Value());
    executaEComita(s);
    Q_Tributacao_Saida->Close();
    Q_Tributacao_Saida->Open();
    // Asked after the routine has been committed, because the answer may depend on what it wrote.
    // The parameter :nota appears twice in the text and is bound once by name.
    Sql n(QStringLiteral("SELECT velmo_ven.codigo_natureza(:nota), velmo_ven.descricao_natureza(:nota)"));
    n.Bind("nota", campo("SEQUENCIAL_NOTA_SAIDA").Value());
    auto& r = n.Open();
    if (!nota().Editing()) nota().Edit();
    campo("CODIGO_NATUREZA_OPERACAO").SetValue(r.Fields(0).Value());
    campo("DESCRICAO_NATUREZA_OPERACAO").SetValue(r.Fields(1).Value());
}

// Generates the note's titles from agent, collection species and payment condition. The checks
// come before the save and the routine, so a missing code leaves the database untouched. After the
// routine the titles are reopened, and the AfterOpen of that query disables this button if any
// were created.
void TF_Faturamento_Nota_Saida::b_gerar_titulosClick(QObject*) {
    const struct {
        Edit* e;
        const char* mensagem;
    } exigidos[] = {{Edit2, "Agente de Vendas deve ser informado!"},
                    {Edit1, "Espécie de cobrança deve ser informada!"},
                    {Edit3, "Condição de Pagamento deve ser informada!"}};
    // An empty edit and \"0\" both count as missing. The order of the table decides which message
    // comes first: with Edit1 at \"0\" and Edit3 empty, the user is told about the species and the
    // focus goes to Edit1; the condition comes up on the next try.
    for (const auto& x : exigidos) {
        if (x.e->text().trimmed().isEmpty() || x.e->text().trimmed() == QLatin1String("0")) {
            MessageDlg(QString::fromUtf8(x.mensagem), MsgDlgType::mtWarning, mbOK);
            SetActiveControl(x.e);
            rtl::Abort();
        }
    }
    Sql c(textoNota(Condicao_Por_Codigo_SQL));
    c.Bind("codigo", Edit3->text().trimmed());
    // The user types the code, but the routine takes the key. No match gives null, which stops
    // here with the focus on the condition.
    const QVariant condicao = c.Value();
    if (condicao.isNull()) {
        MessageDlg(QStringLiteral("Condição de Pagamento não cadastrada!"), MsgDlgType::mtWarning, mbOK);
        SetActiveControl(Edit3);
        rtl::Abort();
    }
    gravaSeEditando();
    Sql s(textoNota(Gera_Titulo_SQL));
    s.Bind("sequencial_nota_saida", campo("SEQUENCIAL_NOTA_SAIDA").Value())
        .Bind("agente", Edit2->text().trimmed())
        .Bind("especie", Edit1->text().trimmed())
        .Bind("condicao", condicao);
    executaEComita(s);
    Q_Titulos->Close();
    Q_Titulos->Open();
}

// Opens the title screen to enter one title by hand, with the note's data already filled in. Agent
// and species are required as in the generation, but the payment condition is not used. The header
// is saved before the checks, so it stays saved even when one of them stops the action.
void TF_Faturamento_Nota_Saida::b_adicionar_titulosClick(QObject*) {
    gravaSeEditando();
    for (const auto& [e, mensagem] : {std::pair{Edit2, "Agente de Vendas deve ser informado!"},
                                      std::pair{Edit1, "Espécie de cobrança deve ser informada!"}}) {
        if (e->text().trimmed().isEmpty() || e->text().trimmed() == QLatin1String("0")) {
            MessageDlg(QString::fromUtf8(mensagem), MsgDlgType::mtWarning, mbOK);
            SetActiveControl(e);
            rtl::Abort();
        }
    }
    velmo::telas::NovoTituloReceber pedido;
    pedido.codigo_cliente = campo("CODIGO_CLIENTE").Value();
    pedido.codigo_empresa = campo("CODIGO_EMPRESA").Value();
    pedido.id_especie_cobranca = Edit1->text().trimmed();
    pedido.codigo_representante = Edit2->text().trimmed();
    pedido.data_emissao = campo("DATA_EMISSAO").Value();
    {
        Sql e(textoNota(Especie_Titulo_Cobranca_SQL));
        e.Bind("especie", Edit1->text().trimmed());
        auto& especie = e.Open();
        // The species may have no title data. The three fields then keep their defaults and the
        // title screen opens without them.
        if (!especie.IsEmpty()) {
            pedido.sequencial_especie_titulo = especie.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value();
            pedido.codigo_especie = especie.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value();
            pedido.codigo_empenho = especie.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
        }
    }
    if (metodoC_) {
        // The counter comes from the current row of the titles, or is 1 when the note has none.
        // For note 1234 without titles, numeroTituloManual gets 1234 and 1. Outside metodoC_ mode,
        // value and number are not set here.
        const qint64 contador = Q_Titulos->IsEmpty() ? 1 : Q_Titulos->FieldByName(QStringLiteral("CONTADOR")).AsInteger();
        pedido.valor = campo("VALOR_TOTAL").Value();
        pedido.numero_titulo = numeroTituloManual(campo("NOTA_SAIDA").AsInteger(), contador);
    }
    abreTitulos([&pedido](velmo::telas::ListaTitulosReceber& l) { l.NovoTitulo(pedido); });
}

// Also reached by a double click on the title grid, which is why it tests for an empty query
// itself. The title is identified by company and key together.
void TF_Faturamento_Nota_Saida::b_modificar_titulosClick(QObject*) {
    if (Q_Titulos->IsEmpty()) return;
    velmo::telas::AlteraTituloReceber pedido;
    pedido.empresa = Q_Titulos->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    pedido.chave = Q_Titulos->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    abreTitulos([&pedido](velmo::telas::ListaTitulosReceber& l) { l.AlteraTitulo(pedido); });
}

// Creates the title screen by its registered name, runs the given action on it, frees it and
// reloads the titles. The action runs before this method returns, so the callers' lambdas may hold
// their request by reference.
void TF_Faturamento_Nota_Saida::abreTitulos(const std::function<void(velmo::telas::ListaTitulosReceber&)>& acao) {
    Form* f = ScreenRegistry::Create(QString::fromLatin1(velmo::telas::kTituloReceberNovo), this);
    // The screen is used through an interface, so this form does not depend on its class. The cast
    // gives null both when no form was created and when the form lacks the interface; a created
    // form is then freed before the notice.
    auto* lista = dynamic_cast<velmo::telas::ListaTitulosReceber*>(f);
    if (!lista) {
        if (f) f->Free();
        return ScreenRegistry::NotAvailable();
    }
    {
        // Frees the form even when the action throws. In that case the reload below is skipped.
        auto libera = qScopeGuard([f] { f->Free(); });
        acao(*lista);
    }
    Q_Titulos->Close();
    Q_Titulos->Open();
}

// Checks the order number and takes the category from the order. An empty number clears the
// category and lets the user choose one. A known order sets the category and locks it; an unknown
// one sets the order key and category to 0 and leaves the category open.
void TF_Faturamento_Nota_Saida::DBEdit4Exit(QObject*) {
    const QString numero = DBEdit4->text().trimmed();
    auto* fat = billing::F_Faturamento.get();
    const QVariant romaneio = campo("SEQUENCIAL_ROMANEIO").Value();
    if (numero.isEmpty()) {
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(0);
        campo("DESCRICAO_CATEGORIA").SetValue(QString());
        Label_Categoria->setText(campo("DESCRICAO_CATEGORIA").AsString());
        DBEdit11->setEnabled(true);
        b_categoria->setEnabled(true);
        return;
    }
    // In this mode the order must belong to the note's load. The test comes before the comparison
    // with numero_pedido, so it is also made for a number that was not changed.
    if (metodoC_) {
        Sql v(textoNota(Q_ValidaPedido_SQL));
        v.Bind("pedido", numero).Bind("romaneio", romaneio);
        if (v.Value().isNull()) {
            MessageDlg(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"), MsgDlgType::mtWarning, mbOK);
            SetActiveControl(DBEdit4);
            rtl::Abort();
        }
    }
    if (numero == numero_pedido.toString()) return;
    // The company comes from the load in the billing screen while that query is open, otherwise
    // from the note. It is part of the search because the order number is looked up within one
    // company.
    const QVariant empresa = fat && fat->Q_Romaneio->Active() ? fat->Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                                              : campo("CODIGO_EMPRESA").Value();
    // The left join keeps an order that has no category: the order is still found, and the
    // description is then null. The number is sent as typed and cast in the SQL.
    Sql p(QStringLiteral("SELECT p.sequencial_pedido, p.sequencial_categoria_pedido, cp.descricao FROM velmo_ven.pedido p "
                         "LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
                         "WHERE p.numero_pedido = CAST(:numero AS numeric) AND p.codigo_empresa = :empresa"));
    p.Bind("numero", numero).Bind("empresa", empresa);
    auto& r = p.Open();
    if (r.IsEmpty()) {
        campo("SEQUENCIAL_PEDIDO").SetValue(0);
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(0);
        campo("DESCRICAO_CATEGORIA").SetValue(QString());
        Label_Categoria->setText(campo("DESCRICAO_CATEGORIA").AsString());
        DBEdit11->setEnabled(true);
        b_categoria->setEnabled(true);
    } else {
        campo("SEQUENCIAL_PEDIDO").SetValue(r.Fields(0).Value());
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(r.Fields(1).Value());
        campo("DESCRICAO_CATEGORIA").SetValue(r.Fields(2).Value());
        Label_Categoria->setText(campo("DESCRICAO_CATEGORIA").AsString());
        DBEdit11->setEnabled(false);
        b_categoria->setEnabled(false);
    }
}

// Refuses a blocked customer and otherwise shows the name. When blocked, the focus goes back to
// the edit and the former name stays in the header and label. A null answer converts to false, so
// a code with no result counts as not blocked and merely gives an empty name.
void TF_Faturamento_Nota_Saida::DBEdit5Exit(QObject*) {
    const QString codigo = DBEdit5->text().trimmed();
    if (codigo.isEmpty()) return;
    Sql b(textoNota(Cliente_Bloqueado_SQL));
    b.Bind("codigo_cliente", codigo);
    if (b.Value().toBool()) {
        MessageDlg(QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"), MsgDlgType::mtError, mbOK);
        SetActiveControl(DBEdit5);
        return;
    }
    const QVariant razao = velmo::RetornaValorCampo(QStringLiteral("velmo_fin.cliente"), QStringLiteral("razao_social"),
                                                    QStringLiteral("codigo_cliente"), QString(), codigo);
    campo("RAZAO_SOCIAL").SetValue(razao);
    Label_Razao_Social->setText(razao.toString());
}

// Shows the category's description. The label is updated in any case, but the header field only
// while the note is being edited, so passing through the edit does not start a change. An empty
// code clears the text.
void TF_Faturamento_Nota_Saida::DBEdit11Exit(QObject*) {
    const QString codigo = DBEdit11->text().trimmed();
    const QVariant descricao =
        codigo.isEmpty() ? QVariant()
                         : velmo::RetornaValorCampo(QStringLiteral("velmo_ven.categoria_pedido"), QStringLiteral("descricao"),
                                                    QStringLiteral("sequencial_categoria_pedido"), QString(), codigo);
    if (nota().Editing()) campo("DESCRICAO_CATEGORIA").SetValue(descricao);
    Label_Categoria->setText(descricao.toString());
}

// Follows the same rule as the category: the field is written only during an edit, the label
// always, and an empty code clears both.
void TF_Faturamento_Nota_Saida::DBEdit12Exit(QObject*) {
    const QString codigo = DBEdit12->text().trimmed();
    const QVariant razao =
        codigo.isEmpty() ? QVariant()
                         : velmo::RetornaValorCampo(QStringLiteral("velmo_ven.transportadora"), QStringLiteral("razao_social"),
                                                    QStringLiteral("sequencial_transportadora"), QString(), codigo);
    if (nota().Editing()) campo("RAZAO_SOCIAL_TRANSPORTADORA").SetValue(razao);
    Label_Transportadora->setText(razao.toString());
}

// Edit1 is not bound to a field, so only the label changes. For an empty code or \"0\" the method
// returns early and the former description stays on screen.
void TF_Faturamento_Nota_Saida::Edit1Exit(QObject*) {
    const QString codigo = Edit1->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return;
    Label24->setText(velmo::RetornaValorCampo(QStringLiteral("velmo_fin.especie_cobranca"), QStringLiteral("descricao"),
                                              QStringLiteral("id_especie_cobranca"), QString(), codigo)
                         .toString());
}

void TF_Faturamento_Nota_Saida::Edit2Exit(QObject*) {
    const QString codigo = Edit2->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return;
    Label25->setText(velmo::RetornaValorCampo(QStringLiteral("velmo_fin.representante"), QStringLiteral("razao_social"),
                                              QStringLiteral("codigo_representante"), QString(), codigo)
                         .toString());
}

// Common end of the searches for bound codes: it stores the choice in the header and then runs the
// edit's exit step to fetch names and apply the checks. A search closed without a choice gives an
// invalid or null value and changes nothing.
void TF_Faturamento_Nota_Saida::escolheCodigo(const QVariant& codigo, const char* nomeCampo, DBEdit* e,
                                               void (TF_Faturamento_Nota_Saida::*saida)(QObject*)) {
    if (!codigo.isValid() || codigo.isNull()) return;
    if (!nota().Editing()) nota().Edit();
    // Has to come before the exit step, which reads the code from the edit's text and so needs the
    // edit to show the new value already.
    campo(nomeCampo).SetValue(codigo);
    SetActiveControl(e);
    (this->*saida)(e);
}

// Limits the search to one load: the current one in the billing screen if there is any, otherwise
// the load stored in the note.
void TF_Faturamento_Nota_Saida::b_pedidoClick(QObject*) {
    auto* fat = billing::F_Faturamento.get();
    const QVariant romaneio = fat && fat->Q_Romaneio->Active() && !fat->Q_Romaneio->IsEmpty()
                                  ? fat->Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value()
                                  : campo("SEQUENCIAL_ROMANEIO").Value();
    escolheCodigo(velmo::PesquisaPalavras(Pesquisa_Pedido_Romaneio_SQL, {{"romaneio", romaneio}}), "NUMERO_PEDIDO", DBEdit4,
                  &TF_Faturamento_Nota_Saida::DBEdit4Exit);
}

void TF_Faturamento_Nota_Saida::b_clienteClick(QObject*) {
    // Stays null, and is passed on as null, when the calculation is METODO_C or the note has no
    // order; otherwise the order's representative is handed to the customer search.
    QVariant representante;
    if (calculo_faturamento != QLatin1String("METODO_C") && campo("SEQUENCIAL_PEDIDO").AsInteger() > 0) {
        Sql r(textoNota(Representante_Pedido_Nota_SQL));
        r.Bind("sequencial_pedido", campo("SEQUENCIAL_PEDIDO").Value());
        representante = r.Value();
    }
    escolheCodigo(velmo::PesquisaPalavras(Pesquisa_Cliente_Nota_SQL, {{"representante", representante}}, 3), "CODIGO_CLIENTE",
                  DBEdit5, &TF_Faturamento_Nota_Saida::DBEdit5Exit);
}

void TF_Faturamento_Nota_Saida::b_categoriaClick(QObject*) {
    const QVariant codigo = velmo::PesquisaPalavras(Pesquisa_Categoria_Nota_SQL, {});
    // escolheCodigo makes the same test but just returns, so it could not keep a cancelled search
    // from going on to b_adicionaClick below.
    if (!codigo.isValid() || codigo.isNull()) return;
    escolheCodigo(codigo, "SEQUENCIAL_CATEGORIA_PEDIDO", DBEdit11, &TF_Faturamento_Nota_Saida::DBEdit11Exit);
    // A category chosen goes on to its first item.
    b_adicionaClick(b_categoria);
}

void TF_Faturamento_Nota_Saida::b_transportadoraClick(QObject*) {
    escolheCodigo(velmo::PesquisaPalavras(Pesquisa_Transportadora_Nota_SQL, {}), "SEQUENCIAL_TRANSPORTADORA", DBEdit12,
                  &TF_Faturamento_Nota_Saida::DBEdit12Exit);
}

namespace {
// A searched code typed into a plain edit, then its exit step.
void codigoNoEdit(Form& tela, Edit* e, const QVariant& codigo) {
    if (!codigo.isValid() || codigo.isNull()) return;
    e->setText(codigo.toString());
    tela.SetActiveControl(e);
    // Setting the text and the focus does not fire the exit event, so it is called here to fill
    // the description label.
    if (e->OnExit) e->OnExit(e);
}
}  // namespace

void TF_Faturamento_Nota_Saida::b_especieClick(QObject*) {
    codigoNoEdit(*this, Edit1, velmo::PesquisaPalavras(Pesquisa_Especie_Cobranca_SQL, {}));
}

void TF_Faturamento_Nota_Saida::b_agenteClick(QObject*) {
    codigoNoEdit(*this, Edit2, velmo::PesquisaPalavras(Pesquisa_Agente_Venda_SQL, {}));
}

// The customer's code is a parameter of the search, so the customer should be set in the note
// first.
void TF_Faturamento_Nota_Saida::b_condicaoClick(QObject*) {
    codigoNoEdit(*this, Edit3,
                 velmo::PesquisaPalavras(Pesquisa_Condicao_Cliente_SQL, {{"codigo_cliente", campo("CODIGO_CLIENTE").Value()}}));
}

// These labels are not bound to the dataset. They are filled from the header row on opening, and
// after that by the exit handlers of the corresponding edits.
void TF_Faturamento_Nota_Saida::mostraDescricoes() {
    Label_Razao_Social->setText(campo("RAZAO_SOCIAL").AsString());
    Label_Categoria->setText(campo("DESCRICAO_CATEGORIA").AsString());
    Label_Transportadora->setText(campo("RAZAO_SOCIAL_TRANSPORTADORA").AsString());
}

// Gives the code as typed, not the key stored in the note. Callers have to treat both an empty
// text and \"0\" as no condition.
QString TF_Faturamento_Nota_Saida::CodigoCondicaoPagamento() const { return Edit3->text().trimmed(); }

// Called on leaving the edit and directly by FormShow. Empty and \"0\" return early and leave the
// label unchanged, so FormShow clears it itself when the note has no condition.
void TF_Faturamento_Nota_Saida::Edit3Exit(QObject*) {
    const QString codigo = Edit3->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return;
    Label27->setText(velmo::RetornaValorCampo(QStringLiteral("velmo_ven.condicao_pagamento"), QStringLiteral("descricao"),
                                              QStringLiteral("codigo_condicao_pagamento"), QString(), codigo)
                         .toString());
}

void TF_Faturamento_Nota_Saida::FormClose(QObject* sender, CloseAction& action) {
    TF_DetailGrid2::FormClose(sender, action);
    // The base class decides first whether the form may close. With caNone it stays open, so the
    // discount is not posted and the list's total is not reloaded.
    if (action == CloseAction::caNone) return;
    // A discount still being typed is not lost. Post runs the discount events, which store the row
    // and write new totals into the header; Grava then saves that header, since Atualiza_Totais
    // does not.
    if (Q_Desconto_Nota->Active() && Q_Desconto_Nota->Editing()) {
        Q_Desconto_Nota->Post();
        if (!nota().Editing()) nota().Edit();
        Grava();
    }
    lista_->novo_registro = 0;
    // The list shows the total of the whole load, which may have changed here, so it is read again
    // for the note's load. This comes after the save above so that the last discount is included.
    Query* total = lista_->Q_Total;
    total->Close();
    total->ParamByName(QStringLiteral("romaneio")).setValue(campo("SEQUENCIAL_ROMANEIO").Value());
    total->Open();
    lista_->Label4->setText(
        rtl::FormatFloat(QStringLiteral("###,###,##0.00"), total->FieldByName(QStringLiteral("TOTAL")).AsDecimal()));
}

// Makes the screen available by name and as modal. The owner passed on creation becomes the form's
// owner, and the constructor takes the note from it, so it should be the list form
// TF_Nota_Faturada.
void RegistraFaturamentoNotaSaida() {
    ScreenRegistry::Register({velmo::telas::kFaturamentoNotaSaida,
                              [](Form* dono) { return Form::Create<TF_Faturamento_Nota_Saida>(dono); }, ModalRule::Modal, {}});
}

}  // namespace invoicing
