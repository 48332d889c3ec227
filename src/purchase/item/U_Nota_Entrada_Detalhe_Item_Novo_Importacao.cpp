// The item's import page: the declaration (kind, number, registration, clearance and exporter),
// its values, the intermediary and transport of an import on a third party's account, and the
// additions of the declaration; and the check of those data before an import item is stored.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "purchase/item/LotesImportacaoItem_SQL.h"
#include "purchase/item/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

namespace {

// F3 on an edit clicks its look-up button while that button is enabled.
void f3Clica(DBEdit* e, SpeedButton* b) {
    // The button is held by pointer, so it must live as long as the edit; both are children of the
    // same form. Setting the key to 0 keeps F3 from being handled a second time.
    e->OnKeyDown = [b](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3 || !b->isEnabled()) return;
        key = 0;
        b->Click();
    };
}

}  // namespace

// Must run before ligaImportacao, which hooks events on the controls created here. Each control
// gets a parent widget, and Qt deletes it together with that parent, so the members are plain
// pointers and nothing is freed by hand.
void TF_Nota_Entrada_Detalhe_Item_Novo::montaImportacao() {
    DataSource* ds = ListSource;
    auto* v2 = new QVBoxLayout(tsImportacao);
    v2->setContentsMargins(2, 2, 2, 2);
    pgcImportacao = new PageControl(tsImportacao, QStringLiteral("pgcImportacao"));
    v2->addWidget(pgcImportacao);
    tsDeclaracaoImportacao = pgcImportacao->AddPage(QStringLiteral("tsDeclaracaoImportacao"), QString::fromUtf8("Declaração de Importação"));
    tsValoresImportacao = pgcImportacao->AddPage(QStringLiteral("tsValoresImportacao"), QStringLiteral("Valores"));
    tsIntermediador = pgcImportacao->AddPage(QStringLiteral("tsIntermediador"), QStringLiteral("Intermediador"));
    tsAdicao = pgcImportacao->AddPage(QStringLiteral("tsAdicao"), QString::fromUtf8("Adição"));
    auto rotulo = [](QWidget* pai, const char* texto) { return new Label(pai, {}, QString::fromUtf8(texto)); };
    // The lambdas take ds by value, so the controls they build show and edit the same current item
    // row. The name given to a control matters where it is later searched for by name.
    auto edit = [ds](QWidget* pai, const char* nome, const char* campo) {
        return new DBEdit(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    };
    auto mostra = [ds](QWidget* pai, const char* nome, const char* campo) {
        return new DBText(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    };
    {
        auto* g = new QGridLayout(tsDeclaracaoImportacao);
        g->setContentsMargins(6, 4, 6, 4);
        cxDBRadioGroup2 = new DBRadioGroup(tsDeclaracaoImportacao, QStringLiteral("cxDBRadioGroup2"), QStringLiteral("Tipo DI"), ds,
                                           QStringLiteral("TIPO_DI"));
        cxDBRadioGroup2->SetItems({QString::fromUtf8("Declaração de Importação"), QString::fromUtf8("Declaração Simplificada de Importação")});
        // Texts and values are matched by position: the first text stores "0" in TIPO_DI and the
        // second "1". Reordering one list without the other would change the meaning of rows
        // already stored.
        cxDBRadioGroup2->Values = {QStringLiteral("0"), QStringLiteral("1")};
        // The check of the declaration brings the clerk here: the group takes the focus itself.
        cxDBRadioGroup2->setFocusPolicy(Qt::StrongFocus);
        g->addWidget(cxDBRadioGroup2, 0, 0, 1, 6);
        g->addWidget(rotulo(tsDeclaracaoImportacao, "Número DI"), 1, 0);
        // The assignment inside the call keeps the pointer as a member while the layout places the
        // control; validaDadosImportacao needs it to take the clerk back to this field.
        g->addWidget(DBEdit62 = edit(tsDeclaracaoImportacao, "DBEdit62", "NUMERO_DI"), 1, 1);
        g->addWidget(rotulo(tsDeclaracaoImportacao, "Ato Concessório Drawback"), 1, 2);
        g->addWidget(DBEdit63 = edit(tsDeclaracaoImportacao, "DBEdit63", "NUMERO_ACDRAW"), 1, 3);
        g->addWidget(rotulo(tsDeclaracaoImportacao, "Data Registro DI"), 1, 4);
        cxDBDateEdit1 = new DBDateEdit(tsDeclaracaoImportacao, QStringLiteral("cxDBDateEdit1"), ds, QStringLiteral("DATA_REGISTRO_DI"));
        g->addWidget(cxDBDateEdit1, 1, 5);
        g->addWidget(rotulo(tsDeclaracaoImportacao, "UF Desembaraço"), 2, 0);
        auto* uf = new QHBoxLayout;
        DBEdit66 = edit(tsDeclaracaoImportacao, "DBEdit66", "UF_DESEMBARACO");
        // The state is looked up by its two-letter code, so typing is turned to capitals and cut
        // at two characters: "sp" reaches the query as "SP".
        DBEdit66->SetCharCase(CharCase::Upper);
        DBEdit66->setMaxLength(2);
        B_UF_Desembaracao = new SpeedButton(tsDeclaracaoImportacao, QStringLiteral("B_UF_Desembaracao"), QStringLiteral("..."));
        uf->addWidget(DBEdit66);
        uf->addWidget(B_UF_Desembaracao);
        // This text shows a column that DBEdit66Exit fills in the item row. It changes with that
        // handler and not while the clerk is typing.
        uf->addWidget(mostra(tsDeclaracaoImportacao, "DBTextUFDesembaraco", "UF_DESEMBARACO_DESCRICAO"), 1);
        g->addLayout(uf, 2, 1, 1, 3);
        g->addWidget(rotulo(tsDeclaracaoImportacao, "Local Desembaraço"), 3, 0);
        g->addWidget(DBEdit67 = edit(tsDeclaracaoImportacao, "DBEdit67", "LOCAL_DESEMBARACO"), 3, 1, 1, 3);
        g->addWidget(rotulo(tsDeclaracaoImportacao, "Data Desembaraço"), 3, 4);
        cxDBDateEdit2 = new DBDateEdit(tsDeclaracaoImportacao, QStringLiteral("cxDBDateEdit2"), ds, QStringLiteral("DATA_DESEMBARACO"));
        g->addWidget(cxDBDateEdit2, 3, 5);
        g->addWidget(rotulo(tsDeclaracaoImportacao, "Exportador"), 4, 0);
        auto* exp = new QHBoxLayout;
        DBEdtExportador = edit(tsDeclaracaoImportacao, "DBEdtExportador", "CODIGO_FORNECEDOR_EXPORTADOR");
        B_exportador = new SpeedButton(tsDeclaracaoImportacao, QStringLiteral("B_exportador"), QStringLiteral("..."));
        exp->addWidget(DBEdtExportador);
        exp->addWidget(B_exportador);
        exp->addWidget(mostra(tsDeclaracaoImportacao, "DBTextExportador", "RAZAO_FORNECEDOR_EXPORTADOR"), 1);
        g->addLayout(exp, 4, 1, 1, 5);
        g->setRowStretch(5, 1);
    }
    {
        auto* g = new QGridLayout(tsValoresImportacao);
        g->setContentsMargins(6, 4, 6, 4);
        // These edits are not kept in members. validaDadosImportacao finds DBEdit26, DBEdit36 and
        // DBEdit64 by these names with findChild, so renaming one here would leave that check
        // without a field to focus.
        const std::tuple<const char*, const char*, const char*> valores[] = {
            {"Base Cálculo Imposto", "DBEdit26", "BASE_CALCULO_IMPORTACAO"},
            {"Despesas Aduaneiras", "DBEdit36", "DESPESAS_ADUANEIRAS"},
            {"Valor Imposto Importação", "DBEdit65", "VALOR_IMPOSTO_IMPORTACAO"},
            {"Valor IOF", "DBEdit64", "IOF"}};
        int linha = 0;
        for (const auto& [texto, nome, campo] : valores) {
            g->addWidget(rotulo(tsValoresImportacao, texto), linha, 0);
            // The row number advances only here, after the label was placed, so label and edit
            // share a row. With four entries linha ends at 4, the first free row, which then takes
            // the spare height.
            g->addWidget(new DBNumberEdit(tsValoresImportacao, QString::fromLatin1(nome), ds, QString::fromLatin1(campo)), linha++, 1);
        }
        g->setRowStretch(linha, 1);
        g->setColumnStretch(2, 1);
    }
    {
        auto* g = new QGridLayout(tsIntermediador);
        g->setContentsMargins(6, 4, 6, 4);
        rgViaTransporteIntermediador = new DBRadioGroup(tsIntermediador, QStringLiteral("rgViaTransporteIntermediador"),
                                                        QStringLiteral("Via Transporte Intermediador"), ds,
                                                        QStringLiteral("TPVIA_TRANSPORTE_INTERMEDIARIO"));
        QStringList vias, valoresVia;
        for (const char* via : {"Marítima", "Fluvial", "Lacustre", "Aérea", "Postar", "Ferroviária", "Rodoviária", "Conduto / Rede Transmissão",
                                "Meios Próprios", "Entrada / Saída Ficta", "Courier", "Em mãos", "Por reboque"}) {
            vias << QString::fromUtf8(via);
            // The size is read after the text was added, so the values start at 1: "Marítima"
            // stores "1" and "Por reboque" stores "13". The order of the list is therefore part of
            // the stored data; a new entry belongs at the end.
            valoresVia << QString::number(vias.size());
        }
        rgViaTransporteIntermediador->SetItems(vias);
        rgViaTransporteIntermediador->Values = valoresVia;
        g->addWidget(rgViaTransporteIntermediador, 0, 0, 3, 1);
        // The label is kept as a member because rgViaTransporteIntermediadorClick hides and shows
        // it together with its edit.
        lblValorAdicionalRenovacao = rotulo(tsIntermediador, "Valor Adicional Renovação M. Mercante");
        g->addWidget(lblValorAdicionalRenovacao, 0, 1);
        DBEValorAdicionalRenovacao = new DBNumberEdit(tsIntermediador, QStringLiteral("DBEValorAdicionalRenovacao"), ds,
                                                      QStringLiteral("IMPORT_VALOR_ADICIONAL_RENOV"));
        g->addWidget(DBEValorAdicionalRenovacao, 0, 2);
        rgTipoIntermediador = new DBRadioGroup(tsIntermediador, QStringLiteral("rgTipoIntermediador"), QStringLiteral("Tipo Intermediador"), ds,
                                               QStringLiteral("IMPORT_TIPO_INTERMEDIADOR"));
        rgTipoIntermediador->SetItems({QString::fromUtf8("Importação por conta própria"), QString::fromUtf8("Importação por conta e ordem"),
                                       QString::fromUtf8("Importação por encomenda")});
        // The stored values run from 1 to 3 while ItemIndex runs from 0 to 2.
        // rgTipoIntermediadorClick works with the index, so "Importação por conta e ordem" is "2"
        // in the row and 1 there.
        rgTipoIntermediador->Values = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        g->addWidget(rgTipoIntermediador, 1, 1, 1, 3);
        lblIntermediador = rotulo(tsIntermediador, "Intermediador");
        g->addWidget(lblIntermediador, 2, 1);
        auto* inter = new QHBoxLayout;
        DBIntermediador = edit(tsIntermediador, "DBIntermediador", "IMPORT_ID_ENTIDADE_INTER");
        b_Intermediador = new SpeedButton(tsIntermediador, QStringLiteral("b_Intermediador"), QStringLiteral("..."));
        DBTxtIntermediador = mostra(tsIntermediador, "DBTxtIntermediador", "NOME_INTERMEDIADOR");
        inter->addWidget(DBIntermediador);
        inter->addWidget(b_Intermediador);
        inter->addWidget(DBTxtIntermediador, 1);
        g->addLayout(inter, 2, 2, 1, 2);
        g->setColumnStretch(3, 1);
    }
    {
        auto* h = new QHBoxLayout(tsAdicao);
        h->setContentsMargins(2, 2, 2, 2);
        cxGrid2 = new DBGrid(tsAdicao, QStringLiteral("cxGrid2"), DS_Adicao);
        AddColumns(cxGrid2, {{.Caption = QString::fromUtf8("Número Adição"), .FieldName = QStringLiteral("NUMERO_ADICAO"), .Width = 100},
                             {.Caption = QString::fromUtf8("Código Fabricante"), .FieldName = QStringLiteral("CODIGO_FORNECEDOR"), .Width = 110},
                             {.Caption = QStringLiteral("Fabricante"), .FieldName = QStringLiteral("RAZAO_SOCIAL_FABRICANTE"), .Width = 260},
                             {.Caption = QStringLiteral("Desconto"), .FieldName = QStringLiteral("DESCONTO"), .Width = 90,
                              .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2}});
        // Additions are changed through their dialog only, so what is typed there passes the same
        // buttons and the same check before storing.
        cxGrid2->ReadOnly = true;
        h->addWidget(cxGrid2, 1);
        auto* botoes = new QVBoxLayout;
        SpeedButton12 = new SpeedButton(tsAdicao, QStringLiteral("SpeedButton12"), QStringLiteral("Adiciona"));
        SpeedButton13 = new SpeedButton(tsAdicao, QStringLiteral("SpeedButton13"), QStringLiteral("Modifica"));
        SpeedButton14 = new SpeedButton(tsAdicao, QStringLiteral("SpeedButton14"), QStringLiteral("Exclui"));
        for (SpeedButton* b : {SpeedButton12, SpeedButton13, SpeedButton14}) botoes->addWidget(b);
        botoes->addStretch(1);
        h->addLayout(botoes);
    }
}

// Gives the additions query its statements and its events and connects the controls. It
// dereferences what montaImportacao created, so it cannot be called earlier.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaImportacao() {
    Q_Adicao->SetSql(QString::fromUtf8(Q_Adicao_SQL));
    velmo::LigaAtualizacao(*Q_Adicao, Upd_Adiciao, Upd_Adicao_Insert_SQL, Upd_Adicao_Modify_SQL, Upd_Adicao_Delete_SQL);
    // Field settings are applied at each opening, since the query is closed and opened again as
    // items change.
    Q_Adicao->AfterOpen = [](DataSet& q) { q.FieldByName(QStringLiteral("DESCONTO")).DisplayFormat = QStringLiteral("###,###,##0.00"); };
    Q_Adicao->AfterInsert = [this](DataSet& q) {
        // The key is drawn at insertion, and the addition is tied to the item by the key in the
        // current row. That item has to be in the database by then, which is why
        // SpeedButton12Click stores it first.
        q.FieldByName(QStringLiteral("ID_ITEM_ENTRADA_ADICAO")).SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_MAT.SQ_ITEM_ENTRADA_ADICAO")));
        q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetValue(Campo("SEQUENCIAL_ITEM_ENTRADA").Value());
    };
    Q_Adicao->BeforePost = [this](DataSet& q) {
        // The tests run in order and stop at the first field missing: with number and manufacturer
        // both empty, only the number is reported. Blanks count as empty in both.
        const char* falta = q.FieldByName(QStringLiteral("NUMERO_ADICAO")).AsString().trimmed().isEmpty()       ? "O campo número adição deve ser informado!"
                            : q.FieldByName(QStringLiteral("CODIGO_FABRICANTE")).AsString().trimmed().isEmpty() ? "Código do Fabricante inválido ou não informado!"
                                                                                                               : nullptr;
        if (!falta) return;
        MessageDlg(QString::fromUtf8(falta), MsgDlgType::mtWarning, mbOK);
        // After the message the addition's dialog is brought to the front again, so the clerk can
        // correct the field. When the row is posted with no dialog on the screen, there is nothing
        // to bring forward.
        if (dlgAdicao_ && dlgAdicao_->isVisible()) dlgAdicao_->activateWindow();
        // Abort leaves the post by a silent exception: the row is not stored and stays in edit,
        // and no second message follows the one just shown.
        rtl::Abort();
    };
    B_UF_Desembaracao->OnClick = [this](QObject*) { B_UF_DesembaracaoClick(); };
    DBEdit66->OnExit = [this](QObject*) { DBEdit66Exit(); };
    f3Clica(DBEdit66, B_UF_Desembaracao);
    B_exportador->OnClick = [this](QObject*) { B_exportadorClick(); };
    DBEdtExportador->OnExit = [this](QObject*) { DBEdtExportadorExit(); };
    f3Clica(DBEdtExportador, B_exportador);
    b_Intermediador->OnClick = [this](QObject*) { b_IntermediadorClick(); };
    DBIntermediador->OnExit = [this](QObject*) { DBIntermediadorExit(); };
    f3Clica(DBIntermediador, b_Intermediador);
    rgTipoIntermediador->OnClick = [this](QObject*) { rgTipoIntermediadorClick(); };
    rgViaTransporteIntermediador->OnClick = [this](QObject*) { rgViaTransporteIntermediadorClick(); };
    SpeedButton12->OnClick = [this](QObject*) { SpeedButton12Click(); };
    SpeedButton13->OnClick = [this](QObject*) { SpeedButton13Click(); };
    SpeedButton14->OnClick = [this](QObject*) { SpeedButton14Click(); };
    // The grid's double click shares the handler of the change button, which tests for itself that
    // the button is enabled and that there is a row.
    cxGrid2->OnDblClick = [this](QObject*) { SpeedButton13Click(); };
    PopupMenuAdicao = new PopupMenu(this, QStringLiteral("PopupMenuAdicao"));
    const std::tuple<const char*, const char*, QKeySequence, SpeedButton*> itens[] = {
        {"Adiciona4", "Adiciona", QKeySequence(Qt::Key_Insert), SpeedButton12},
        {"Modifica4", "Modifica", QKeySequence(Qt::Key_Return), SpeedButton13},
        {"Exclui4", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), SpeedButton14}};
    for (const auto& [nome, texto, tecla, botao] : itens) {
        MenuItem* m = PopupMenuAdicao->AddItem(QString::fromLatin1(nome), QString::fromLatin1(texto), tecla, false);
        // The button pointer is copied into the handler, because the binding belongs to the loop
        // and is gone when the menu is used.
        m->OnClick = [b = botao](QObject*) { b->Click(); };
    }
    AttachPopupMenu(cxGrid2, PopupMenuAdicao);
}

// The common path of the three look-ups: focus the edit, let the clerk choose, write the choice
// into the item's column and run the edit's exit handler through the member pointer. That last
// call is needed because a value set from code does not fire the exit event that fills the
// description.
void TF_Nota_Entrada_Detalhe_Item_Novo::pesquisaPara(QWidget* edit, const char* sql, const char* coluna,
                                                     void (TF_Nota_Entrada_Detalhe_Item_Novo::*saida)(),
                                                     const std::vector<std::pair<const char*, QVariant>>& parametros) {
    SetActiveControl(edit);
    const QVariant escolhido = velmo::PesquisaPalavras(sql, parametros, 1);
    // A null means that the search was closed without a choice; the item is then left exactly as
    // it was, not even put into edit.
    if (escolhido.isNull() || !MainTable) return;
    // The exit handlers do nothing on a row that is not being edited, so edit mode has to come
    // before both the value and the call to saida.
    if (!MainTable->Editing()) MainTable->Edit();
    Campo(coluna).SetValue(escolhido);
    (this->*saida)();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_UF_DesembaracaoClick() {
    pesquisaPara(DBEdit66, PesquisaUFDesembaraco_SQL, "UF_DESEMBARACO", &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit() {
    // Walking through the field while the item is only being viewed must not change it, and
    // writing to a row outside edit mode would fail.
    if (!MainTable || !MainTable->Editing()) return;
    const QString uf = Campo("UF_DESEMBARACO").AsString().trimmed();
    // An empty state clears the description without a query; otherwise the name of the previous
    // state would stay beside an empty code.
    Campo("UF_DESEMBARACO_DESCRICAO").SetValue(uf.isEmpty() ? QVariant() : Sql(NomeUFDesembaraco_SQL, {{"UF", uf}}).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_exportadorClick() {
    pesquisaPara(DBEdtExportador, PesquisaFornecedorAtivo_SQL, "CODIGO_FORNECEDOR_EXPORTADOR", &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit);
}

// Turns the typed supplier code into a name for the screen and the entity ID that
// validaDadosImportacao tests. The typed code itself is left as it is, even when no active
// supplier has it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit() {
    if (!MainTable || !MainTable->Editing()) return;
    // The Sql object keeps a name of its own because f refers to its result and is read again
    // below.
    Sql leitura(FornecedorAtivo_SQL, {{"CODIGO", Campo("CODIGO_FORNECEDOR_EXPORTADOR").AsString().trimmed()}});
    auto& f = leitura.Open();
    const bool achou = !f.IsEmpty();
    Campo("RAZAO_FORNECEDOR_EXPORTADOR").SetValue(achou ? f.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value() : QVariant());
    // Clearing the ID when nothing is found is what makes a wrong code noticeable: the code stays
    // on the screen, but the import check finds no entity and refuses the item.
    Campo("ID_ENTIDADE_EXPORTADOR").SetValue(achou ? f.FieldByName(QStringLiteral("ID_ENTIDADE")).Value() : QVariant());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_IntermediadorClick() {
    pesquisaPara(DBIntermediador, PesquisaEntidade_SQL, "IMPORT_ID_ENTIDADE_INTER", &TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit() {
    if (!MainTable || !MainTable->Editing()) return;
    // Only digits name an entity: any other text finds none.
    bool numero = false;
    // The conversion accepts whole numbers only: "45" gives 45 and numero true, while "45a" or an
    // empty field gives numero false, and the query is skipped.
    const qint64 id = Campo("IMPORT_ID_ENTIDADE_INTER").AsString().trimmed().toLongLong(&numero);
    QVariant nome, chave;
    if (numero) {
        Sql leitura(NomeEntidade_SQL, {{"ID", id}});
        auto& e = leitura.Open();
        if (!e.IsEmpty()) {
            nome = e.FieldByName(QStringLiteral("NOME")).Value();
            chave = e.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
        }
    }
    Campo("NOME_INTERMEDIADOR").SetValue(nome);
    // Unlike the exporter's code, the typed number does not survive a failed search: name and ID
    // are both written, with null when no entity was found. The row therefore never keeps, from
    // this handler, an ID it could not confirm.
    Campo("IMPORT_ID_ENTIDADE_INTER").SetValue(chave);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgTipoIntermediadorClick() {
    // The choice as the row holds it: a group refreshed while the show loads the row is no clerk's choice.
    if (mostrando_) return;
    // Index 0 is an import on one's own account and -1 means nothing chosen yet; both hide the
    // intermediary. The indexes 1 and 2, on order and by commission, show it.
    const int i = rgTipoIntermediador->ItemIndex();
    const bool terceiro = i == 1 || i == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{lblIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
        w->setVisible(terceiro);
    // A hidden intermediary must not be stored with the item, so it is emptied along with its
    // name. Outside edit mode the controls are only hidden, and the row keeps what it has.
    if (!terceiro && MainTable && MainTable->Editing()) {
        Campo("NOME_INTERMEDIADOR").Clear();
        Campo("IMPORT_ID_ENTIDADE_INTER").Clear();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::rgViaTransporteIntermediadorClick() {
    if (mostrando_) return;
    // Position 0 is "Marítima", the one way of transport that carries this additional value. The
    // test relies on that entry staying first in the list built by montaImportacao.
    const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
    lblValorAdicionalRenovacao->setVisible(maritima);
    DBEValorAdicionalRenovacao->setVisible(maritima);
    // The value is set to 0 only when another way was really chosen: going from "Marítima" to
    // "Aérea", index 3, writes 0. With index -1 nothing is chosen; the field is hidden, but its
    // value stays.
    if (!maritima && MainTable && MainTable->Editing() && rgViaTransporteIntermediador->ItemIndex() > 0)
        Campo("IMPORT_VALOR_ADICIONAL_RENOV").SetValue(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton12Click() {
    // An addition refers to its item by key, so an item still being edited is stored before the
    // dialog opens. One that is only being viewed is already in the database and needs no store.
    if (MainTable && MainTable->Editing()) {
        // A new item stored here stays the clerk's to keep or drop when the screen closes.
        const qint64 novo = inserindo() ? Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger() : 0;
        // The key in novo was read before this call, since the row stops being a new one once it
        // is stored. If the store throws, neither the provisional mark nor the dialog is reached.
        Grava();
        if (novo) gravadoProvisorio_ = novo;
        Altera();
    }
    // Tested after the store and not before it, because storing the item may change which buttons
    // are enabled.
    if (!SpeedButton12->isEnabled()) return;
    auto& dlg = static_cast<velmo::TF_DetailGrid5&>(AbreDialogo("TF_NotaEntradaDetalheItemAdicao_Novo"));
    // The insertion needs an open set. If the additions were not read yet they are read now, with
    // the item already stored above.
    if (!Q_Adicao->Active()) reabre(Q_Adicao);
    dlg.NovoRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton13Click() {
    // Reached from the button, the menu and the grid's double click, so it guards itself: a closed
    // or empty set has no current row to hand to the dialog.
    if (!SpeedButton13->isEnabled() || !Q_Adicao->Active() || Q_Adicao->IsEmpty()) return;
    auto& dlg = static_cast<velmo::TF_DetailGrid5&>(AbreDialogo("TF_NotaEntradaDetalheItemAdicao_Novo"));
    dlg.AlteraRegistro(Q_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton14Click() {
    // The same conditions as for a change, tested before the dialog is created, so that a deletion
    // cannot start without a current addition.
    if (!SpeedButton14->isEnabled() || !Q_Adicao->Active() || Q_Adicao->IsEmpty()) return;
    auto& dlg = static_cast<velmo::TF_DetailGrid5&>(AbreDialogo("TF_NotaEntradaDetalheItemAdicao_Novo"));
    dlg.ExcluiRegistro(Q_Adicao, true, mrNone);
}

// True lets the store go on. Otherwise the first requirement not met is announced, its field is
// shown and the answer is false, so the clerk mends one field per attempt. Without an item table
// there is nothing to check.
bool TF_Nota_Entrada_Detalhe_Item_Novo::validaDadosImportacao() {
    if (!MainTable) return true;
    // One requirement: the column tested, the test that tells it is missing, the warning, and the
    // page and control to lead the clerk to. The tests are plain function pointers, so the lambdas
    // assigned to them must not capture anything.
    struct Exigido {
        const char* coluna;
        bool (*falta)(platform::db::Field&);
        const char* aviso;
        TabSheet* pagina;
        QWidget* controle;
    };
    // The weakest of the three tests: it accepts a zero. Customs expenses of 0.00 are a valid
    // answer, while a field never filled in is not.
    auto nulo = [](platform::db::Field& f) { return f.IsNull(); };
    auto semTexto = [](platform::db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); };
    // The stricter test for amounts: a calculation base of 0.00 is refused just like an empty one.
    auto zeroOuNulo = [](platform::db::Field& f) { return f.IsNull() || f.AsDecimal().isZero(); };
    // The order of the rows is the order in which the clerk is asked, first the declaration page
    // and then the values. To require another field, add a row with the test that fits: nulo where
    // zero is a valid answer, zeroOuNulo where it is not.
    const Exigido exigidos[] = {
        {"TIPO_DI", nulo, "Para nota de importação é necessário informar o Tipo DI!", tsDeclaracaoImportacao, cxDBRadioGroup2},
        {"NUMERO_DI", semTexto, "Para nota de importação é necessário informar o Número DI!", tsDeclaracaoImportacao, DBEdit62},
        {"DATA_REGISTRO_DI", semTexto, "Para nota de importação é necessário informar a Data Registro DI!", tsDeclaracaoImportacao, cxDBDateEdit1},
        {"ID_ENTIDADE_EXPORTADOR", semTexto, "Código do exportador incorreto ou não informado!", tsDeclaracaoImportacao, DBEdtExportador},
        {"UF_DESEMBARACO", semTexto, "Para nota de importação é necessário informar a UF Desembaraço!", tsDeclaracaoImportacao, DBEdit66},
        {"LOCAL_DESEMBARACO", semTexto, "Para nota de importação é necessário informar o Local Desembaraço!", tsDeclaracaoImportacao, DBEdit67},
        {"DATA_DESEMBARACO", semTexto, "Para nota de importação é necessário informar a Data Desembaraco!", tsDeclaracaoImportacao, cxDBDateEdit2},
        {"BASE_CALCULO_IMPORTACAO", zeroOuNulo,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", tsValoresImportacao,
         findChild<QWidget*>(QStringLiteral("DBEdit26"))},
        {"DESPESAS_ADUANEIRAS", nulo, "Para nota de importação é necessário informar o valor de despesas aduaneiras!", tsValoresImportacao,
         findChild<QWidget*>(QStringLiteral("DBEdit36"))},
        {"IOF", nulo, "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!", tsValoresImportacao,
         findChild<QWidget*>(QStringLiteral("DBEdit64"))},
    };
    for (const Exigido& e : exigidos) {
        if (!e.falta(Campo(e.coluna))) continue;
        MessageDlg(QString::fromUtf8(e.aviso), MsgDlgType::mtWarning, mbOK);
        // Taking the clerk to the field is no page change of his: nothing is stored by it.
        const bool antes = mostrando_;
        // The former state is put back and not simply false, because this check may run while the
        // flag is already raised; lowering it would let later refreshes pass for the clerk's own
        // actions.
        mostrando_ = true;
        rtl::ScopeExit volta{[this, antes] { mostrando_ = antes; }};
        // The outer page comes first, then the page inside it, and the focus last: a control on a
        // hidden page cannot take the focus.
        PageControl1->SetActivePage(tsImportacao);
        pgcImportacao->SetActivePage(e.pagina);
        // Controls found by name can be null. The page is then still shown and the warning given,
        // just without a field in focus.
        if (e.controle) velmo::FocaControle(e.controle);
        return false;
    }
    return true;
}

}  // namespace purchase::item
