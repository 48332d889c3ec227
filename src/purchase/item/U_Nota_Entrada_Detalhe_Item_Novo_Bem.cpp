// The fixed assets of an item under asset control: the asset page's look-ups and exits, the
// initial asset code, the serials and plates of the units, the spread of the units over cost
// objects, and the assets written with the item (a new item gets them, a stored one updates the
// asset of its initial code).
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/BensItemEntrada_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// Captions and messages here hold accented letters in UTF-8, so they are decoded as such.
QString textoBem(const char* t) { return QString::fromUtf8(t); }

// The connection under which the grids' row writes and the spread over cost objects are confirmed.
platform::db::Database& bancoBens() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

using Parametros = std::vector<std::pair<const char*, QVariant>>;

// A control that is missing or is not a line edit counts as empty, so GerarBem can pass the result
// of controle() without checking it first.
bool textoVazio(QWidget* w) {
    auto* e = qobject_cast<QLineEdit*>(w);
    return !e || e->text().trimmed().isEmpty();
}

}  // namespace

// ---- Layout.

void TF_Nota_Entrada_Detalhe_Item_Novo::montaPatrimonio() {
    // The look-up button right of its edit, in the edit's own cell.
    auto comBotao = [](QWidget* edit, const char* nome) -> SpeedButton* {
        // An edit that is missing or does not sit in a grid layout gets no button. The null result
        // is kept in the member, and ligaPatrimonio tests for it before wiring the click or the F3
        // key.
        auto* g = edit ? qobject_cast<QGridLayout*>(edit->parentWidget()->layout()) : nullptr;
        if (!g) return nullptr;
        int linha, coluna, a, l;
        // The cell and its spans have to be read before removeWidget, because afterwards the grid
        // no longer knows where the edit was. The row layout then goes back into the same cell
        // with the same spans.
        g->getItemPosition(g->indexOf(edit), &linha, &coluna, &a, &l);
        g->removeWidget(edit);
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(edit, 1);
        auto* b = new SpeedButton(edit->parentWidget(), QString::fromLatin1(nome), QStringLiteral("..."));
        b->setFixedWidth(24);
        h->addWidget(b);
        g->addLayout(h, linha, coluna, a, l);
        return b;
    };
    SpeedButton8 = comBotao(DBEdit29, "SpeedButton8");
    SpeedButton3 = comBotao(controle("DBEdit22"), "SpeedButton3");
    B_Marca = comBotao(controle("DBEdit25"), "B_Marca");
    SpeedButton4 = comBotao(controle("DBEdit24"), "SpeedButton4");
    SpeedButton7 = comBotao(DBEdit23, "SpeedButton7");
    SpeedButton5 = comBotao(controle("DBEdit28"), "SpeedButton5");
    SpeedButton6 = comBotao(controle("DBEdit33"), "SpeedButton6");
    SpeedButton9 = comBotao(controle("DBEdit35"), "SpeedButton9");

    // The units: serial and plate typed on the rows the database made.
    {
        auto* v = new QVBoxLayout(tsSeriePlaca);
        v->setContentsMargins(2, 2, 2, 2);
        dbgSeriePlaca = new DBGrid(tsSeriePlaca, QStringLiteral("dbgSeriePlaca"), DS_SeriePlaca);
        // Only the serial and the plate can be typed; the sequence and the asset code are shown as
        // read. pcPatrimonioChange switches the two editable columns off again when the note is
        // closed.
        AddColumns(dbgSeriePlaca, {{.Caption = QStringLiteral("Seq."), .FieldName = QStringLiteral("SEQ"), .Width = 50},
                                   {.Caption = textoBem("Código do Bem"), .FieldName = QStringLiteral("CODIGO_BEM"), .Width = 90},
                                   {.Caption = textoBem("Número de Série"), .FieldName = QStringLiteral("NUMERO_SERIE"), .Width = 200, .Editing = true},
                                   {.Caption = textoBem("Placa (Registro)"), .FieldName = QStringLiteral("NUMERO_PLACA_REGISTRO"), .Width = 150,
                                    .Editing = true}});
        v->addWidget(dbgSeriePlaca, 1);
    }
    // The spread over cost objects, with its buttons.
    {
        auto* h = new QHBoxLayout(tsObjetoCusto);
        h->setContentsMargins(2, 2, 2, 2);
        cxGrid1 = new DBGrid(tsObjetoCusto, QStringLiteral("cxGrid1"), DS_Localizacao_Bem);
        AddColumns(cxGrid1, {{.Caption = QStringLiteral("Objeto Custo"), .FieldName = QStringLiteral("CODIGO_OBJETO_CUSTO"), .Width = 90,
                              .Editing = true, .OnButtonClick = [this](Grid&, int) {
                                  const QVariant escolha = velmo::PesquisaPalavras2(PesquisaObjetoCustoAtivo_SQL, {}, 2, 1, 1);
                                  // A null choice leaves the row as it was, and a closed query has
                                  // no row to receive the code.
                                  if (escolha.isNull() || !Q_Localizacao_Bem->Active()) return;
                                  // A row just appended is already being edited; calling Edit only
                                  // when needed leaves its insert state alone.
                                  if (!Q_Localizacao_Bem->Editing()) Q_Localizacao_Bem->Edit();
                                  Q_Localizacao_Bem->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(escolha);
                                  // The button writes the code straight into the field, so the
                                  // description is read here too, with the same statement that the
                                  // grid's OnValidate uses for a typed code.
                                  Q_Localizacao_Bem->FieldByName(QStringLiteral("DESCRICAO"))
                                      .SetValue(Sql(ObjetoCustoAtivo_SQL, {{"CODIGO", escolha}}).Value());
                              }, .ButtonWidth = 22},
                             {.Caption = textoBem("Descrição"), .FieldName = QStringLiteral("DESCRICAO"), .Width = 220},
                             {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 90, .Editing = true,
                              .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 0}});
        // The footer shows the total of the spread, also when it is 0, so the clerk can compare it
        // with the purchase quantity.
        cxGrid1->Summaries = {{.Column = QStringLiteral("QUANTIDADE"), .Decimals = 0, .EmptyWhenZero = false}};
        cxGrid1->ShowFooter = true;
        h->addWidget(cxGrid1, 1);
        auto* botoes = new QVBoxLayout;
        b_AdicionaHistorico = new SpeedButton(tsObjetoCusto, QStringLiteral("b_AdicionaHistorico"), QStringLiteral("Adiciona"));
        b_ExcluiHistorico = new SpeedButton(tsObjetoCusto, QStringLiteral("b_ExcluiHistorico"), QStringLiteral("Exclui"));
        for (SpeedButton* b : {b_AdicionaHistorico, b_ExcluiHistorico}) {
            b->setMinimumWidth(80);
            botoes->addWidget(b);
        }
        botoes->addStretch(1);
        h->addLayout(botoes);
    }
    // The CIAP credit and its instalments.
    {
        auto* v = new QVBoxLayout(tsCIAP);
        v->setContentsMargins(2, 2, 2, 2);
        auto* topo = new Panel(tsCIAP, QStringLiteral("pnCiap"));
        auto* g = new QGridLayout(topo);
        g->setContentsMargins(4, 2, 4, 2);
        // The check box and the bound edits below work on the item's own row, so the CIAP settings
        // are stored with the item; the instalments come from a dataset of their own.
        DataSource* ds = ListSource;
        cbGerarCIAP = new DBCheckBox(topo, QStringLiteral("cbGerarCIAP"), QStringLiteral("Gerar CIAP"), ds, QStringLiteral("GERAR_CIAP_BEM"));
        g->addWidget(cbGerarCIAP, 0, 0, 1, 2);
        auto campo = [&](int linha, int coluna, const char* rotulo, QWidget* w) {
            g->addWidget(new Label(topo, {}, textoBem(rotulo)), linha, coluna);
            g->addWidget(w, linha, coluna + 1);
        };
        DBValorCredito = new DBEdit(topo, QStringLiteral("DBValorCredito"), ds, QStringLiteral("VALOR_BASE_CIAP_BEM"));
        campo(1, 0, "Valor ICMS Unitário", DBValorCredito);
        cbNumeroParcela = new DBComboBox(topo, QStringLiteral("cbNumeroParcela"), ds, QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));
        {
            // The empty first entry lets the clerk leave the number of instalments unset; the
            // others run from 1 to 48.
            QStringList numeros{QString()};
            for (int i = 1; i <= 48; ++i) numeros << QString::number(i);
            cbNumeroParcela->addItems(numeros);
            cbNumeroParcela->setMaxVisibleItems(13);
        }
        campo(1, 2, "Número Parcela(s)", cbNumeroParcela);
        // This edit is bound to no column: the value of one instalment is shown or typed here
        // without becoming part of the item's row.
        edtValorParcela = new Edit(topo, QStringLiteral("edtValorParcela"));
        edtValorParcela->setAlignment(Qt::AlignRight);
        campo(1, 4, "Valor Parcela", edtValorParcela);
        dbeValorOriginalCiap = new DBEdit(topo, QStringLiteral("dbeValorOriginalCiap"), ds, QStringLiteral("VALOR_ORIGINAL_CIAP_BEM"));
        campo(2, 0, "Valor Original CIAP", dbeValorOriginalCiap);
        bGerarParcelas = new SpeedButton(topo, QStringLiteral("bGerarParcelas"), QStringLiteral("Gerar Parcelas"));
        g->addWidget(bGerarParcelas, 2, 2, 1, 2);
        g->setColumnStretch(6, 1);
        v->addWidget(topo);
        cxgCiap = new DBGrid(tsCIAP, QStringLiteral("cxgCiap"), DS_CiapBem);
        const auto direita = Qt::AlignRight | Qt::AlignVCenter;
        // No column is editable at first. pcPatrimonioChange opens VALOR for typing when the
        // operation and the state of the note allow it.
        AddColumns(cxgCiap, {{.Caption = QStringLiteral("Parcela"), .FieldName = QStringLiteral("NUMERO_PARCELA"), .Width = 60},
                             {.Caption = QStringLiteral("Ano"), .FieldName = QStringLiteral("ANO"), .Width = 60},
                             {.Caption = textoBem("Mês"), .FieldName = QStringLiteral("MES"), .Width = 50},
                             {.Caption = QStringLiteral("Valor"), .FieldName = QStringLiteral("VALOR"), .Width = 110, .Alignment = direita,
                              .Decimals = 3}});
        cxgCiap->Summaries = {{.Column = QStringLiteral("VALOR"), .Decimals = 3, .EmptyWhenZero = false}};
        cxgCiap->ShowFooter = true;
        v->addWidget(cxgCiap, 1);
    }
}

// Gives the asset page its statements, dataset events and control handlers. It has to run after
// montaPatrimonio, because the grids and the buttons it uses are created there. The unit and cost
// object rows follow one pattern: the post changes the row in the dataset, and the After event
// writes it to the database at once.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaPatrimonio() {
    Q_SeriePlaca->SetSql(QString::fromUtf8(Q_SeriePlaca_SQL));
    UPD_SeriePlaca.ModifySQL = QString::fromUtf8(UPD_SeriePlaca_Modify_SQL);
    // Units come and go with the item's quantity only.
    Q_SeriePlaca->BeforeInsert = [](DataSet&) { rtl::Abort(); };
    // Abort ends the action silently, so a delete key pressed in the grid does nothing and shows
    // no error.
    Q_SeriePlaca->BeforeDelete = [](DataSet&) { rtl::Abort(); };
    // Each posted unit is tied to the item on the screen by its key, whatever the row held before.
    Q_SeriePlaca->BeforePost = [this](DataSet& q) {
        q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetValue(Campo("SEQUENCIAL_ITEM_ENTRADA").Value());
    };
    // ApplyUpdates sends the row to the database, and CommitUpdates then drops it from the pending
    // changes. The order matters: if the write raises, CommitUpdates is not reached and the change
    // is still pending.
    Q_SeriePlaca->AfterPost = [](DataSet& q) {
        platform::db::ConfirmaComOTrabalhoDoChamador(bancoBens(), [&q] { q.ApplyUpdates(); });
        q.CommitUpdates();
    };

    Q_Localizacao_Bem->SetSql(QString::fromUtf8(Q_Localizacao_Bem_SQL));
    Upd_Localizacao_Bem.InsertSQL = QString::fromUtf8(Upd_Localizacao_Bem_Insert_SQL);
    Upd_Localizacao_Bem.ModifySQL = QString::fromUtf8(Upd_Localizacao_Bem_Modify_SQL);
    Upd_Localizacao_Bem.DeleteSQL = QString::fromUtf8(Upd_Localizacao_Bem_Delete_SQL);
    // The key is drawn as soon as the row is created, and the item's key is set with it, so the
    // insert statement finds both filled in.
    Q_Localizacao_Bem->OnNewRecord = [this](DataSet& q) {
        q.FieldByName(QStringLiteral("ID_LOCALIZACAO_BEM")).SetValue(Sql(SequenciaLocalizacaoBem_SQL).Value());
        q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetValue(Campo("SEQUENCIAL_ITEM_ENTRADA").Value());
    };
    // Looks up the description for a typed cost object code. The handler never sets the error
    // text, so it refuses no code; a blank one clears the description without a query.
    cxGrid1->OnValidate = [this](Grid& g, const GridCell& c, QVariant& valor, QString& erro) {
        if (g.Columns()[c.Column].FieldName != QLatin1String("CODIGO_OBJETO_CUSTO")) return;
        // An unknown or inactive cost object leaves the row without a description.
        Q_Localizacao_Bem->FieldByName(QStringLiteral("DESCRICAO")).SetValue(valor.isNull() || valor.toString().trimmed().isEmpty()
                                                                ? QVariant()
                                                                : Sql(ObjetoCustoAtivo_SQL, {{"CODIGO", valor}}).Value());
        (void)erro;
    };
    // Each row is written at once; the sum may not pass the purchase quantity.
    Q_Localizacao_Bem->AfterOpen = [this](DataSet&) { somaLocalizacao(); };
    // The row is written first and the total is taken afterwards, so a total that is too high
    // warns and returns to the grid but does not undo the row. With a purchase quantity of 10,
    // rows of 6 and 5 make 11 and bring up the message, while 6 and 4 pass. fechaPatrimonio weighs
    // the total again on closing.
    Q_Localizacao_Bem->AfterPost = [this](DataSet& q) {
        platform::db::ConfirmaComOTrabalhoDoChamador(bancoBens(), [&q] { q.ApplyUpdates(); });
        q.CommitUpdates();
        somaLocalizacao();
        const Decimal soma = Decimal::fromVariant(qtde_objeto);
        if (soma > Decimal() && soma > decimal("QUANTIDADE_CONVERSAO")) {
            MessageDlg(textoBem("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "), MsgDlgType::mtError, mbOK);
            SetActiveControl(cxGrid1);
        }
    };
    // The row has already left the dataset when this runs; the pending delete is sent to the
    // database here.
    Q_Localizacao_Bem->AfterDelete = [](DataSet& q) {
        platform::db::ConfirmaComOTrabalhoDoChamador(bancoBens(), [&q] { q.ApplyUpdates(); });
        q.CommitUpdates();
    };
    b_AdicionaHistorico->OnClick = [this](QObject*) { b_AdicionaHistoricoClick(); };
    b_ExcluiHistorico->OnClick = [this](QObject*) { b_ExcluiHistoricoClick(); };

    // Q_Bem is shared by the exits of DBEdit29 and DBEdit35, each of which closes it and sets its
    // own code before opening it.
    Q_Bem->SetSql(QString::fromUtf8(Q_Bem_SQL));
    Q_Bens->SetSql(QString::fromUtf8(Q_Bens_SQL));

    // DBEdit34 holds the initial asset code. Entering it may propose the next code, and leaving it
    // checks the code and may store the item.
    DBEdit34->OnEnter = [this](QObject*) { DBEdit34Enter(); };
    DBEdit34->OnExit = [this](QObject*) { DBEdit34Exit(); };
    // Pairs each edit with the method that completes its related columns. The same handlers are
    // run by the look-up buttons, so a chosen code and a typed one end in the same state.
    const std::pair<QWidget*, void (TF_Nota_Entrada_Detalhe_Item_Novo::*)()> saidas[] = {
        {DBEdit29, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit}, {controle("DBEdit22"), &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit},
        {DBEdit31, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit}, {controle("DBEdit25"), &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit},
        {controle("DBEdit24"), &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit}, {DBEdit23, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit},
        {controle("DBEdit28"), &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit}, {controle("DBEdit35"), &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit}};
    // A control that is missing or is not a DBEdit is skipped. The method pointer is copied into
    // the handler because the table is local and is gone when this method returns.
    for (const auto& [w, saida] : saidas)
        if (auto* e = qobject_cast<DBEdit*>(w)) e->OnExit = [this, saida = saida](QObject*) { (this->*saida)(); };

    // The look-ups: the chosen value into its column, then the edit's exit.
    struct Pesquisa {
        SpeedButton* botao;
        const char* edit;
        const char* sql;
        int resultado, campoPadrao;
        const char* coluna;
        // When true, the search gets the item's ID_MARCA_BEM as a parameter; the model search uses
        // it, so the models offered depend on the brand chosen before.
        bool parametroMarca;
    };
    // Both DBEdit29 and DBEdit35 search the assets with the same statement; the column decides
    // whether the choice becomes the item's asset or its aggregate.
    const Pesquisa pesquisas[] = {{SpeedButton8, "DBEdit29", PesquisaBem_SQL, 2, 1, "CODIGO_BEM", false},
                                  {SpeedButton3, "DBEdit22", PesquisaCategoriaBem_SQL, 1, 2, "ID_CATEGORIA_BEM", false},
                                  {B_Marca, "DBEdit25", PesquisaMarcaBem_SQL, 1, 2, "CODIGO_MARCA_BEM", false},
                                  {SpeedButton4, "DBEdit24", PesquisaModeloBem_SQL, 1, 2, "CODIGO_MODELO_BEM", true},
                                  {SpeedButton7, "DBEdit23", PesquisaObjetoCustoAtivo_SQL, 2, 1, "CODIGO_OBJETO_CUSTO_BEM", false},
                                  {SpeedButton6, "DBEdit33", PesquisaFuncionario_SQL, 2, 2, "RESPONSAVEL_BEM", false},
                                  {SpeedButton9, "DBEdit35", PesquisaBem_SQL, 2, 1, "CODIGO_AGREGADO", false}};
    for (const Pesquisa& p : pesquisas) {
        if (!p.botao) continue;
        // The entry is captured by value, since the array does not outlive this method while the
        // click handler does.
        p.botao->OnClick = [this, p](QObject*) {
            auto* e = qobject_cast<DBEdit*>(controle(p.edit));
            SetActiveControl(e);
            const QVariant escolha = velmo::PesquisaPalavras2(
                p.sql, p.parametroMarca ? Parametros{{"ID_MARCA_BEM", valor("ID_MARCA_BEM")}} : Parametros{}, p.resultado,
                p.campoPadrao, 1);
            // The clerk's cancel and a missing table both end here, before the item is put into
            // edit mode.
            if (escolha.isNull() || !MainTable) return;
            if (!MainTable->Editing()) MainTable->Edit();
            Campo(p.coluna).SetValue(escolha);
            // Setting the column alone would leave ids and descriptions of the former code in
            // place, so the exit is run by hand. DBEdit33 is left out: no exit is wired to it
            // above.
            if (e && e->OnExit && QLatin1String(p.edit) != QLatin1String("DBEdit33")) e->OnExit(e);
        };
    }
    // The location's list follows where the asset's cost object is typed.
    if (SpeedButton5)
        SpeedButton5->OnClick = [this](QObject*) {
            auto* e = qobject_cast<DBEdit*>(controle("DBEdit28"));
            SetActiveControl(e);
            // With DBEdit23 enabled the whole item has one cost object, and the list shows that
            // object's locations. With it disabled the cost objects come from the spread, so the
            // list is drawn from the item's distribution instead.
            const bool doBem = DBEdit23->isEnabled();
            const QVariant escolha =
                doBem ? velmo::PesquisaPalavras2(PesquisaLocalObjetoCusto_SQL, {{"CODIGO_OBJETO_CUSTO", valor("CODIGO_OBJETO_CUSTO_BEM")}}, 2, 1, 1)
                      : velmo::PesquisaPalavras2(PesquisaLocalDistribuicao_SQL, {{"ITEM_ENTRADA", valor("SEQUENCIAL_ITEM_ENTRADA")}}, 2, 1, 1);
            if (escolha.isNull() || !MainTable) return;
            if (!MainTable->Editing()) MainTable->Edit();
            Campo("ID_LOCAL_BEM").SetValue(escolha);
            DBEdit28Exit();
        };
    // F3 in an edit acts as a click on its button. A disabled button lets the key through, and
    // otherwise the key is set to 0 so that nothing else handles it.
    for (auto [edit, botao] : {std::pair{"DBEdit29", SpeedButton8}, std::pair{"DBEdit22", SpeedButton3}, std::pair{"DBEdit25", B_Marca},
                               std::pair{"DBEdit24", SpeedButton4}, std::pair{"DBEdit23", SpeedButton7}, std::pair{"DBEdit28", SpeedButton5},
                               std::pair{"DBEdit33", SpeedButton6}, std::pair{"DBEdit35", SpeedButton9}})
        if (auto* e = qobject_cast<DBEdit*>(controle(edit)); e && botao)
            e->OnKeyDown = [b = botao](QObject*, int& key, Qt::KeyboardModifiers) {
                if (key != Qt::Key_F3 || !b->isEnabled()) return;
                key = 0;
                b->Click();
            };
    pgcPatrimonio->OnChange = [this](QObject*) { pcPatrimonioChange(); };
    // The instalment grid and its buttons are wired separately, once the rest of the page is
    // ready.
    ligaCiap();
}

// ---- The item's assets, written with the item.

bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem() {
    // Writes the assets of the item and keeps the item's initial code in step with the codes they
    // got. The steps depend on each other: units first, then the old assets, then the check of the
    // code, and last the routine that includes the assets. It returns true on every normal path,
    // also when there is nothing to do; failures of the statements are left to raise.
    const QString modo = vOperacaoControlePatrimonial;
    // Without asset control, or in a mode other than A or T, the item gets no assets and the store
    // goes on.
    if (controle_patrimonial != 1 || (modo != QLatin1String("A") && modo != QLatin1String("T"))) return true;
    // An asset page left blank means no asset is wanted: all four edits must be empty and the CIAP
    // box clear. One filled edit is enough to go on.
    if (textoVazio(DBEdit21) && textoVazio(controle("DBEdit22")) && textoVazio(controle("DBEdit25")) && textoVazio(controle("DBEdit24")) &&
        !cbGerarCIAP->isChecked())
        return true;
    // Set up before the first statement so that the units grid is read again on every way out,
    // including an exception.
    rtl::ScopeExit serie{[this] { reabre(Q_SeriePlaca); }};
    const QVariant item = Campo("SEQUENCIAL_ITEM_ENTRADA").Value();
    // The units are brought to the item's current quantity before the assets are written, as the
    // assets are counted by the same QUANTIDADE_UND. ExcluirBem_SQL then runs for the item ahead
    // of the include, so storing the item twice starts from the same point.
    Sql(GeraItemEntradaBem_SQL, {{"SEQUENCIAL_ITEM_ENTRADA", item}, {"QUANTIDADE_NEW", Campo("QUANTIDADE_UND").Value()}}).Exec();
    Sql(ExcluirBem_SQL, {{"SEQUENCIAL_ITEM_ENTRADA", item}}).Exec();
    // A code held by another item is exchanged for the next one without asking; the clerk was
    // already told of a clash on leaving DBEdit34, but the code may have been taken since. An
    // empty code skips the check and is passed on empty.
    if (!codBemNew.trimmed().isEmpty() &&
        Sql(CodigoBemDeOutroItem_SQL, {{"CODIGO_BEM", codBemNew.trimmed()}, {"SEQUENCIAL_ITEM_ENTRADA", item}}).Value().toLongLong() > 0)
        codBemNew = Sql(ProximoCodigoBem_SQL).Value().toString();
    // The routine takes the codes under its lock and may move them once more.
    auto v = [this](const char* c) { return Campo(c).Value(); };
    const QVariant usado = Sql(IncluirBem_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", v("SEQUENCIAL_NOTA_ENTRADA")},
                                                {"QUANTIDADE", v("QUANTIDADE_UND")},
                                                {"SEQUENCIAL_ITEM_ENTRADA", item},
                                                {"DESCRICAO_BEM", v("DESCRICAO_BEM")},
                                                {"COMPLEMENTO_BEM", v("COMPLEMENTO_BEM")},
                                                {"ID_CATEGORIA_BEM", v("ID_CATEGORIA_BEM")},
                                                {"ID_MARCA_BEM", v("ID_MARCA_BEM")},
                                                {"ID_MODELO_BEM", v("ID_MODELO_BEM")},
                                                {"VALOR_TOTAL", v("VALOR_UNITARIO_ITEM")},
                                                {"VALOR_BASE_DEPRECIACAO_BEM", v("VALOR_BASE_DEPRECIACAO_BEM")},
                                                {"VIDA_UTIL_BEM", v("VIDA_UTIL_BEM")},
                                                {"TAXA_DEPRECIACAO_BEM", v("TAXA_DEPRECIACAO_BEM")},
                                                {"VALOR_DEPRECIACAO_ACUMULADA", v("VALOR_DEPRECIACAO_ACUMULADA")},
                                                {"CODIGO_OBJETO_CUSTO_BEM", Campo("CODIGO_OBJETO_CUSTO_BEM").AsString()},
                                                {"ID_LOCAL_BEM", Campo("ID_LOCAL_BEM").AsString()},
                                                {"RESPONSAVEL_BEM", v("RESPONSAVEL_BEM")},
                                                {"ID_BEM", v("ID_BEM")},
                                                {"OBSERVACAO_LOCAL_BEM", v("OBSERVACAO_LOCAL_BEM")},
                                                {"CODIGO_BEM_INICIAL", codBemNew.trimmed()},
                                                {"VALOR_BASE_CIAP", v("VALOR_BASE_CIAP_BEM")},
                                                {"CREDITA_PIS", v("CREDITA_PIS")},
                                                {"ALIQUOTA_PIS", v("ALIQUOTA_PIS")},
                                                {"CREDITA_COFINS", v("CREDITA_COFINS")},
                                                {"ALIQUOTA_COFINS", v("ALIQUOTA_COFINS")},
                                                {"ID_AGREGADO", Campo("ID_AGREGADO").AsString()},
                                                {"NUMERO_PARCELA_CIAP_BEM", v("NUMERO_PARCELA_CIAP_BEM")},
                                                {"VALOR_ORIGINAL_CIAP_BEM", v("VALOR_ORIGINAL_CIAP_BEM")}})
                               .Value();
    // The routine's answer is the code really used, which can differ from the one passed in. A
    // null answer leaves codBemNew and the stored row as they are.
    if (!usado.isNull()) {
        codBemNew = Decimal::fromVariant(usado).toString();
        // The stored row names the code its assets got, also when it was written before.
        Sql(AtualizaCodigoBemInicialItem_SQL, {{"CODIGO_BEM_INICIAL", codBemNew}, {"SEQUENCIAL_ITEM_ENTRADA", item}}).Exec();
        // The statement above has updated the table; the open row is changed as well, or a later
        // post of it would bring the earlier code back.
        if (MainTable->Editing()) Campo("CODIGO_BEM_INICIAL").SetValue(codBemNew);
    }
    return true;
}

// Returns 0 both for a null code or company and for a code without an asset, so callers have one
// value to test. The code goes through Decimal so that its text has the plain form of a number.
qint64 TF_Nota_Entrada_Detalhe_Item_Novo::RetornaIdBem(const QVariant& codigo_bem, const QVariant& codigo_empresa) {
    if (codigo_bem.isNull() || codigo_empresa.isNull()) return 0;
    return Sql(RetornaIdBem_SQL, {{"CODIGO_EMPRESA", codigo_empresa}, {"CODIGO_BEM", Decimal::fromVariant(codigo_bem).toString()}})
        .Value()
        .toLongLong();
}

// Brings the assets in line with a stored item by one of two ways: an item stored early that has
// no assets yet gets them from GerarBem, any other updates the one asset found by its initial code
// and company.
void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio() {
    if (!MainTable) return;
    const qint64 item = Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger();
    // A new item stored early by a page of this screen gets its assets at the clerk's store.
    if (item && item == gravadoProvisorio_) {
        // The query tells whether assets exist already. If they do, the item falls through to the
        // update below, so they are not created a second time.
        Sql bens(Q_Bens_SQL, {{"ITEM_ENTRADA", item}});
        if (bens.Open().IsEmpty()) {
            GerarBem();
            return;
        }
    }
    const qint64 id = RetornaIdBem(Campo("CODIGO_BEM_INICIAL").Value(), Campo("CODIGO_EMPRESA").Value());
    // An item whose initial code leads to no asset is left alone; that is normal for items without
    // asset data.
    if (!id) return;
    auto v = [this](const char* c) { return Campo(c).Value(); };
    // The item's row is the source for every column here, so a value changed directly on the asset
    // is replaced by the item's value at the next store.
    Sql(AtualizaBem_SQL, {{"DESCRICAO", v("DESCRICAO_BEM")},
                          {"COMPLEMENTO", v("COMPLEMENTO_BEM")},
                          {"ID_CATEGORIA", v("ID_CATEGORIA_BEM")},
                          {"ID_MARCA_BEM", v("ID_MARCA_BEM")},
                          {"ID_MODELO_BEM", v("ID_MODELO_BEM")},
                          {"VALOR_AQUISICAO", v("VALOR_UNITARIO_ITEM")},
                          {"VALOR_BASE_DEPRECIACAO", v("VALOR_BASE_DEPRECIACAO_BEM")},
                          {"VALOR_DEPRECIACAO_ACUMULADA", v("VALOR_DEPRECIACAO_ACUMULADA")},
                          {"VIDA_UTIL", v("VIDA_UTIL_BEM")},
                          {"TAXA_DEPRECIACAO", v("TAXA_DEPRECIACAO_BEM")},
                          {"CODIGO_OBJETO_CUSTO", v("CODIGO_OBJETO_CUSTO_BEM")},
                          {"ID_LOCAL", v("ID_LOCAL_BEM")},
                          {"RESPONSAVEL", v("RESPONSAVEL_BEM")},
                          {"OBSERVACAO_LOCAL", v("OBSERVACAO_LOCAL_BEM")},
                          {"VALOR_BASE_CIAP", v("VALOR_BASE_CIAP_BEM")},
                          {"CREDITA_PIS", v("CREDITA_PIS")},
                          {"ALIQUOTA_PIS", v("ALIQUOTA_PIS")},
                          {"CREDITA_COFINS", v("CREDITA_COFINS")},
                          {"ALIQUOTA_COFINS", v("ALIQUOTA_COFINS")},
                          {"NUMERO_PARCELA_CIAP", v("NUMERO_PARCELA_CIAP_BEM")},
                          {"VALOR_ORIGINAL_CIAP", v("VALOR_ORIGINAL_CIAP_BEM")},
                          {"ID_BEM", id}})
        .Exec();
}

// Proposes the depreciation base as the unit value less the unit CIAP credit, rounded to cents
// with halves away from zero: 1000.00 less 15.625 is 984.375 and becomes 984.38. It needs asset
// control and an item being edited.
void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem() {
    if (controle_patrimonial != 1 || !MainTable || !MainTable->Editing()) return;
    const platform::db::Field& base = Campo("VALOR_BASE_DEPRECIACAO_BEM");
    // Compares the old and new values of price, quantity, CIAP base and average cost; a change in
    // any one of them makes a new base necessary.
    const bool semMudanca = valor_unitario_Old == valor_unitario_new && quantidade_Old == quantidade_new &&
                            valorBaseCiapOld == valorBaseCiapNew && Custo_medio_unit_old == Custo_medio_unit_new;
    // A base the clerk typed survives as long as nothing it depends on has changed. A null or zero
    // base counts as not filled in and is always computed.
    if (!base.IsNull() && !base.AsDecimal().isZero() && semMudanca) return;
    poeDecimal("VALOR_BASE_DEPRECIACAO_BEM", (decimal("VALOR_UNITARIO") - decimal("VALOR_BASE_CIAP_BEM")).roundHalfAwayFromZero(2));
}

// Stores the item from within the asset page, so that rows depending on it can exist, and returns
// it to edit mode for the clerk to go on. The CIAP check comes first and ends the action through
// Abort, so nothing is stored when it fails.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemPatrimonio() {
    if (!MainTable) return;
    const Decimal ciap = decimal("VALOR_BASE_CIAP_BEM"), unitario = decimal("VALOR_UNITARIO_ITEM");
    // The credit must be strictly below the unit value: 180.00 against 180.00 is refused, 179.99
    // passes. With a unit value of zero even a credit of zero is refused.
    if (!(ciap < unitario)) {
        MessageDlg(textoBem("ATENÇÃO! O valor ICMS unitário do CIAP ") + rtl::FormatFloat(QStringLiteral(",0.00"), ciap) +
                       textoBem(" (Aba Patrimônio) deve ser menor que o valor unitário do item ") +
                       rtl::FormatFloat(QStringLiteral(",0.00"), unitario),
                   MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    if (!MainTable->Editing()) return;
    // The item's own checks run on this store as on any other; a new item stored here stays
    // the clerk's to keep or drop when the screen closes.
    const qint64 novo = inserindo() ? Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger() : 0;
    // The instalments are checked at the clerk's store: this one may come before they exist.
    validaBaseCiap = false;
    // The check is switched back on however Grava ends; a store that raises would otherwise leave
    // it off for the clerk's own store.
    rtl::ScopeExit fim{[this] { validaBaseCiap = true; }};
    Grava();
    // Set only after Grava has returned, so a failed store leaves no mark.
    // atualizaDadosBemPatrimonio later compares this key with the item's to know that the assets
    // may still have to be created.
    if (novo) gravadoProvisorio_ = novo;
    Altera();
}

// ---- The asset page's exits.

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Enter() {
    // The next code is proposed only for an empty edit on an item being edited; a code already
    // there is never replaced.
    if (DBEdit34->text().trimmed().isEmpty() && MainTable && MainTable->Editing())
        Campo("CODIGO_BEM_INICIAL").SetValue(Sql(ProximoCodigoBem_SQL).Value());
    codBemNew = DBEdit34->text().trimmed();
}

// Checks the typed initial code and, when it has changed on an item in edit state, stores the item
// at once so that the units grid shows the new codes.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit() {
    // Dots are removed, so 1.234 is compared and stored as 1234.
    codBemNew = DBEdit34->text().trimmed().remove(QLatin1Char('.'));
    // Only codes held by other items of the same company count as a clash; the item's own code
    // passes. An empty code is not checked.
    if (!codBemNew.isEmpty() && Sql(CodigoBemDeOutroItemEmpresa_SQL, {{"CODIGO_BEM", codBemNew},
                                                                       {"SEQUENCIAL_ITEM_ENTRADA", Campo("SEQUENCIAL_ITEM_ENTRADA").Value()},
                                                                       {"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}})
                                        .Value()
                                        .toLongLong() > 0) {
        MessageDlg(textoBem("O Código do Bem informado já existe! Por favor verifique"), MsgDlgType::mtInformation, mbOK);
        SetActiveControl(DBEdit34);
        // Abort ends the exit here, so the clashing code cannot reach the store below.
        rtl::Abort();
    }
    // State Edit excludes an item still being inserted: a new item is not stored merely because
    // the clerk leaves this edit.
    if (codBemOld != codBemNew && MainTable && MainTable->State() == platform::db::DataSetState::Edit) {
        GravaItemPatrimonio();
        reabre(Q_SeriePlaca);
    }
}

// Fills the item's asset columns from an existing asset chosen by code. An empty code or one that
// matches no asset changes nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit() {
    if (!MainTable || Campo("CODIGO_BEM").IsNull()) return;
    // The query is closed before its parameter changes, so that Open runs it again for the new
    // code instead of keeping the former rows.
    Q_Bem->Close();
    Q_Bem->ParamByName(QStringLiteral("CODIGO_BEM")).setValue(Campo("CODIGO_BEM").AsString());
    Q_Bem->Open();
    if (Q_Bem->IsEmpty() || !MainTable->Editing()) return;
    auto b = [this](const char* c) { return Q_Bem->FieldByName(QString::fromLatin1(c)).Value(); };
    // These columns have different names on the item and on the asset, so each pair gives the
    // item's name first.
    for (const auto& [item, bem] : {std::pair{"DESCRICAO_BEM", "DESCRICAO"}, {"COMPLEMENTO_BEM", "COMPLEMENTO"}, {"ID_CATEGORIA_BEM", "ID_CATEGORIA"},
                                    {"NUMERO_SERIE_BEM", "NUMERO_SERIE"}, {"VALOR_BASE_DEPRECIACAO_BEM", "VALOR_BASE_DEPRECIACAO"},
                                    {"VIDA_UTIL_BEM", "VIDA_UTIL"}, {"TAXA_DEPRECIACAO_BEM", "TAXA_DEPRECIACAO"},
                                    {"CODIGO_OBJETO_CUSTO_BEM", "CODIGO_OBJETO_CUSTO"}, {"ID_LOCAL_BEM", "ID_LOCAL"}, {"RESPONSAVEL_BEM", "RESPONSAVEL"}})
        poe(item, b(bem));
    // These carry the same name on both sides and need no pairing; among them are the ids and
    // descriptions that the other exits would otherwise look up.
    for (const char* c : {"ID_BEM", "ID_MARCA_BEM", "ID_MODELO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "DESC_CATEGORIA", "CODIGO_MARCA_BEM",
                          "DESC_MARCA_BEM", "CODIGO_MODELO_BEM", "DESC_MODELO_BEM", "DESC_OBJETO_CUSTO", "DESC_LOCAL"})
        poe(c, b(c));
}

// Completes the category and decides how depreciation is entered. The tab shows only for a
// category that calculates depreciation, and a category with its own rate also fixes rate and
// life.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit() {
    if (!MainTable || !MainTable->Editing()) return;
    Sql leitura(CategoriaBem_SQL, {{"ID_CATEGORIA", Campo("ID_CATEGORIA_BEM").Value()}});
    auto& c = leitura.Open();
    const bool existe = !c.IsEmpty();
    // An unknown category counts as one that does not calculate, so the tab is hidden and its
    // description is cleared.
    const int calcula = existe ? int(c.FieldByName(QStringLiteral("CALCULAR_DEPRECIACAO")).AsInteger()) : 0;
    poe("DESC_CATEGORIA", existe ? c.FieldByName(QStringLiteral("DESCRICAO")).Value() : QVariant());
    poe("CALCULAR_DEPRECIACAO", existe ? QVariant(calcula) : QVariant());
    tsDepreciacao->SetTabVisible(calcula == 1);
    // Past this point the category exists, because a missing one gave 0; the rate below is read
    // from a real row.
    if (calcula != 1) return;
    const Decimal taxa = c.FieldByName(QStringLiteral("TAXA_DEPRECIACAO")).AsDecimal();
    // A category rate of 20 sets the item's rate to 20 and its life to 100 / 20 = 5. A rate of
    // zero means the clerk types the values, and whatever the item holds is kept.
    const bool daCategoria = !taxa.isZero();
    if (daCategoria) {
        poeDecimal("TAXA_DEPRECIACAO_BEM", taxa);
        poeDecimal("VIDA_UTIL_BEM", Decimal(100).divide(taxa, 0));
    }
    // Both edits are enabled or locked on each pass, since the category chosen before may have
    // left them in the other state.
    for (DBEdit* e : {DBEdit27, DBEdit31}) {
        e->setEnabled(!daCategoria);
        SetColor(e, daCategoria ? clMenu() : clWindow());
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit() {
    if (!MainTable || !MainTable->Editing()) return;
    const Decimal taxa = decimal("TAXA_DEPRECIACAO_BEM");
    // The life is the number of periods that use up 100 percent: a rate of 10 gives 10. A zero
    // rate gives a life of zero and avoids a division by zero.
    poeDecimal("VIDA_UTIL_BEM", taxa.isZero() ? Decimal() : Decimal(100).divide(taxa, 0));
}

// Turns the typed brand code into its id and description. An unknown code clears both, so the item
// does not keep the id of the former brand.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit() {
    if (!MainTable || Campo("CODIGO_MARCA_BEM").IsNull()) return;
    Sql leitura(MarcaBem_SQL, {{"CODIGO", Campo("CODIGO_MARCA_BEM").AsString()}});
    auto& m = leitura.Open();
    poe("ID_MARCA_BEM", m.IsEmpty() ? QVariant() : m.FieldByName(QStringLiteral("ID_MARCA_BEM")).Value());
    poe("DESC_MARCA_BEM", m.IsEmpty() ? QVariant() : m.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit() {
    // A model is looked up within its brand, so the brand's id must be there first; DBEdit25Exit
    // is what sets it from the brand code.
    if (!MainTable || Campo("CODIGO_MODELO_BEM").IsNull() || Campo("ID_MARCA_BEM").IsNull()) return;
    Sql leitura(ModeloBem_SQL, {{"CODIGO", Campo("CODIGO_MODELO_BEM").AsString()}, {"ID_MARCA_BEM", Campo("ID_MARCA_BEM").Value()}});
    auto& m = leitura.Open();
    poe("ID_MODELO_BEM", m.IsEmpty() ? QVariant() : m.FieldByName(QStringLiteral("ID_MODELO_BEM")).Value());
    poe("DESC_MODELO_BEM", m.IsEmpty() ? QVariant() : m.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit() {
    if (!MainTable || Campo("CODIGO_OBJETO_CUSTO_BEM").IsNull()) return;
    // The statement reads active cost objects, so an inactive one ends up without a description,
    // as in the spread's grid.
    poe("DESC_OBJETO_CUSTO", Sql(ObjetoCustoAtivo_SQL, {{"CODIGO", Campo("CODIGO_OBJETO_CUSTO_BEM").Value()}}).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit() {
    if (!MainTable || Campo("ID_LOCAL_BEM").IsNull()) return;
    // Only the description is looked up; the location's id is itself the typed value and is
    // already on the item.
    poe("DESC_LOCAL", Sql(LocalBem_SQL, {{"ID_LOCAL", Campo("ID_LOCAL_BEM").Value()}}).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit() {
    if (!MainTable) return;
    // Clearing the aggregate's code also clears its id and description, or the item would go on
    // pointing to the former asset. The id is what GerarBem passes on.
    if (Campo("CODIGO_AGREGADO").IsNull()) {
        if (MainTable->Editing()) {
            poe("DESC_AGREGADO", QString());
            poe("ID_AGREGADO", QVariant());
        }
        return;
    }
    Q_Bem->Close();
    Q_Bem->ParamByName(QStringLiteral("CODIGO_BEM")).setValue(Campo("CODIGO_AGREGADO").AsString());
    Q_Bem->Open();
    if (Q_Bem->IsEmpty() || !MainTable->Editing()) return;
    poe("DESC_AGREGADO", Q_Bem->FieldByName(QStringLiteral("DESCRICAO")).Value());
    poe("ID_AGREGADO", Q_Bem->FieldByName(QStringLiteral("ID_BEM")).Value());
}

// Prepares a tab when the clerk opens it: the units are read and, if need be, created by storing
// the item, and the editable columns follow the state of the note.
void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange() {
    // While the screen is filling itself, a change of tab is not the clerk's and must not store
    // the item.
    if (mostrando_) return;
    const bool fechada = cabecalhoNota("SITUACAO").toString() == QLatin1String("F");
    if (pgcPatrimonio->ActivePage() == tsSeriePlaca) {
        reabre(Q_SeriePlaca);
        // An item that is still being typed has no units in the database yet. Storing it lets them
        // be made, and the second reading brings them into the grid.
        if (Q_SeriePlaca->IsEmpty() && MainTable && MainTable->Editing()) {
            GravaItemPatrimonio();
            reabre(Q_SeriePlaca);
        }
        // On a closed note, state F, both the grid and its two typed columns are locked; on any
        // other they are opened again, as an earlier visit may have locked them.
        dbgSeriePlaca->ReadOnly = fechada;
        for (const char* c : {"NUMERO_SERIE", "NUMERO_PLACA_REGISTRO"})
            dbgSeriePlaca->SetColumnEditing(dbgSeriePlaca->ColumnIndex(QString::fromLatin1(c)), !fechada);
    } else if (pgcPatrimonio->ActivePage() == tsCIAP) {
        // Instalment values can be typed only in operation T and on a note that is not closed.
        cxgCiap->SetColumnEditing(cxgCiap->ColumnIndex(QStringLiteral("VALOR")), !fechada && vOperacaoControlePatrimonial == QLatin1String("T"));
    }
}

// ---- The spread of the units over cost objects.

void TF_Nota_Entrada_Detalhe_Item_Novo::somaLocalizacao() {
    auto& q = *Q_Localizacao_Bem;
    Decimal soma;
    // The loop moves the dataset's cursor, so the clerk's row is marked first and restored
    // afterwards if the mark still holds.
    const platform::db::Bookmark marca = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next()) soma += q.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
    if (q.BookmarkValid(marca)) q.GotoBookmark(marca);
    qtde_objeto = q.IsEmpty() ? QVariant() : QVariant(soma.toString());
}

// Decides whether the asset page may be left: false keeps the clerk on the screen. The CIAP
// instalments are checked first, also for items without a visible cost object tab; the spread is
// then compared with the quantity and handed out to the assets.
bool TF_Nota_Entrada_Detalhe_Item_Novo::fechaPatrimonio() {
    if (!validaSomaParcelaCIAPBem()) return false;
    if (controle_patrimonial != 1 || !tsObjetoCusto->TabVisible() || !MainTable) return true;
    // Reading the rows again fires AfterOpen and with it somaLocalizacao, so the total tested
    // below is that of the stored rows and not one left from before a deletion.
    reabre(Q_Localizacao_Bem);
    // Only a spread the clerk began is weighed against the quantity.
    if (qtde_objeto.isNull()) return true;
    const QVariant compra = valor("QUANTIDADE_CONVERSAO");
    // Rows of 4 and 5 against a purchase quantity of 10 make 9 and bring up the question, as would
    // a total of 11. Answering yes goes on with the distribution; without a purchase quantity
    // there is nothing to compare and no question.
    if (!compra.isNull() && Decimal::fromVariant(qtde_objeto) != Decimal::fromVariant(compra) &&
        MessageDlg(textoBem("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade Compra "
                            "do Item da Nota! Deseja continuar?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    // Each row's cost object to its share of the assets, in order; a row of 0 takes the rest.
    platform::db::EmTransacao(bancoBens(), [this] {
        // The transaction keeps the distribution whole: an error part of the way through leaves
        // the assets as they were.
        Sql(DistribuiObjetoCustoBens_SQL, {{"ITEM_ENTRADA", valor("SEQUENCIAL_ITEM_ENTRADA")}}).Exec();
    });
    return true;
}

// Adds a row to the spread. An item being edited is stored first, because the row carries the
// item's key and is written as soon as it is posted, before the clerk's own store.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaHistoricoClick() {
    if (MainTable && MainTable->Editing()) {
        // The key is taken before Grava, since inserindo() describes the item only as long as it
        // has not been stored.
        const qint64 novo = inserindo() ? Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger() : 0;
        Grava();
        if (novo) gravadoProvisorio_ = novo;
        Altera();
    }
    if (!Q_Localizacao_Bem->Active()) reabre(Q_Localizacao_Bem);
    SetActiveControl(cxGrid1);
    // Append fires OnNewRecord, which gives the new row its own key and the item's.
    Q_Localizacao_Bem->Append();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiHistoricoClick() {
    // The item is stored before a deletion for the same reason as before an addition, and it stays
    // stored even if the clerk then answers no.
    if (MainTable && MainTable->Editing()) {
        const qint64 novo = inserindo() ? Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger() : 0;
        Grava();
        if (novo) gravadoProvisorio_ = novo;
        Altera();
    }
    // Without an open spread or a row in it there is nothing to delete, so the question is not
    // asked.
    if (!Q_Localizacao_Bem->Active() || Q_Localizacao_Bem->IsEmpty()) return;
    if (MessageDlg(textoBem("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // AfterDelete sends the deletion to the database at once; cancelling the item later does not
    // bring the row back.
    Q_Localizacao_Bem->Delete();
}

}  // namespace purchase::item
