/*
 * Edits one manifest, a row of the list's own dataset, together with the notes it carries. A bill
 * number, typed, searched or brought from the freight list, is resolved into the bill's id and the
 * text of its note numbers, and that text is what the notes button turns into items. The button
 * first saves the manifest, resolves the bill again and then inserts, so it does not rely on an
 * earlier resolution. Items are written to the database as they are added or deleted, apart from
 * the manifest's own row. On closing, the list is read again.
 */
#include "freight/U_ManifestoCargaDetalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "freight/U_ManifestoCarga.h"
#include "freight/U_ManifestoCarga_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Dialogs.h"

namespace freight {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

namespace {

QString textoDetalhe(const char* t) { return QString::fromUtf8(t); }

platform::db::Database& conexaoDetalhe() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// The note numbers of a bill's list ("1201, 1202"); what is not a number is no note.
std::vector<qint64> numerosDasNotas(const QString& lista) {
    // "1201, 12A, , 1202" gives 1201 and 1202. The limit of 15 digits keeps each number within
    // qint64, so the conversion cannot overflow. Repeated numbers are kept.
    std::vector<qint64> numeros;
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]{1,15}$"));
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        const QString n = parte.trimmed();
        if (soDigitos.match(n).hasMatch()) numeros.push_back(n.toLongLong());
    }
    return numeros;
}

}  // namespace

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(Form* owner, TF_ManifestoCarga* lista) : TF_DetailGrid2(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_ManifestoCargaDetalhe"));
    const QString titulo = QStringLiteral("Manifesto Carga Detalhe");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    // Created without a dataset: the row to edit comes from the list, which passes its table when
    // it calls NovoRegistro, AlteraRegistro or ExcluiRegistro.
    DS_Manifesto = new DataSource(this, QStringLiteral("DS_Manifesto"));
    ListSource = DS_Manifesto;

    Q_ManifestoCargaItem = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_ManifestoCargaItem->setObjectName(QStringLiteral("Q_ManifestoCargaItem"));
    Q_ManifestoCargaItem->SetSql(textoDetalhe(Q_ManifestoCargaItem_SQL));
    // A deletion in the grid stays in the cache until B_ExcluiItemClick applies it, which allows
    // it to be taken back if the database refuses.
    Q_ManifestoCargaItem->CachedUpdates = true;
    upd_ManifestoCargaItem.InsertSQL = textoDetalhe(Upd_ManifestoCargaItem_Insert_SQL);
    upd_ManifestoCargaItem.ModifySQL = textoDetalhe(Upd_ManifestoCargaItem_Modify_SQL);
    upd_ManifestoCargaItem.DeleteSQL = textoDetalhe(Upd_ManifestoCargaItem_Delete_SQL);
    Q_ManifestoCargaItem->UpdateObject = &upd_ManifestoCargaItem;
    Q_ManifestoCargaItem->AfterOpen = [](DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR_NOTA"))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_ManifestoCargaItem = new DataSource(this, QStringLiteral("DS_ManifestoCargaItem"), Q_ManifestoCargaItem);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(8, 8, 8, 8);
    auto* g = new QGridLayout;
    auto rotulo = [this](const char* nome, const char* t) { return new Label(Panel_Client, QString::fromLatin1(nome), QString::fromUtf8(t)); };
    g->addWidget(rotulo("Label1", "Número Manifesto"), 0, 0);
    DBEdit_NumeroManifesto = new DBNumberEdit(Panel_Client, QStringLiteral("DBEdit_NumeroManifesto"), DS_Manifesto, QStringLiteral("NUMERO_MANIFESTO"));
    g->addWidget(DBEdit_NumeroManifesto, 0, 1);
    g->addWidget(rotulo("Label2", "Data Emissão"), 0, 2);
    DBDateEdit_DataEmissao = new DBDateEdit(Panel_Client, QStringLiteral("DBDateEdit_DataEmissao"), DS_Manifesto, QStringLiteral("DATA_EMISSAO"));
    g->addWidget(DBDateEdit_DataEmissao, 0, 3);
    g->addWidget(rotulo("Label3", "Frete CTRC"), 1, 0);
    auto* frete = new QHBoxLayout;
    DBEdit_FreteCTRC = new DBNumberEdit(Panel_Client, QStringLiteral("DBEdit_FreteCTRC"), DS_Manifesto, QStringLiteral("NUMERO_CTRC"));
    frete->addWidget(DBEdit_FreteCTRC);
    B_PesquisaFrete = new SpeedButton(Panel_Client, QStringLiteral("B_PesquisaFrete"), QStringLiteral("..."));
    B_PesquisaFrete->setToolTip(QStringLiteral("Pesquisa Frete CTRC"));
    frete->addWidget(B_PesquisaFrete);
    B_Notas = new SpeedButton(Panel_Client, QStringLiteral("B_Notas"), QStringLiteral("Notas Fiscais"));
    B_Notas->setToolTip(QStringLiteral("Busca as notas fiscais do frete (F8)"));
    frete->addWidget(B_Notas);
    frete->addStretch();
    g->addLayout(frete, 1, 1, 1, 3);
    g->addWidget(rotulo("Label4", "Observação"), 2, 0, Qt::AlignTop);
    DBMemo_Observacao = new DBMemo(Panel_Client, QStringLiteral("DBMemo_Observacao"), DS_Manifesto, QStringLiteral("OBSERVACAO"));
    DBMemo_Observacao->setMaximumHeight(80);
    g->addWidget(DBMemo_Observacao, 2, 1, 1, 3);
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    auto* h = new QHBoxLayout;
    DBGrid_Itens = new DBGrid(Panel_Client, QStringLiteral("DBGrid_Itens"), DS_ManifestoCargaItem);
    DBGrid_Itens->ReadOnly = true;
    AddColumns(DBGrid_Itens, {{.Caption = "Nota Fiscal", .FieldName = "NOTA_SAIDA", .Width = 90},
                              {.Caption = "Valor Total", .FieldName = "VALOR_NOTA", .Width = 100, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                              {.Caption = "Cliente", .FieldName = "RAZAO_SOCIAL", .Width = 320}});
    h->addWidget(DBGrid_Itens, 1);
    auto* botoes = new QVBoxLayout;
    B_ExcluiItem = new SpeedButton(Panel_Client, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"));
    B_ExcluiItem->setToolTip(QStringLiteral("Exclui Registro"));
    botoes->addWidget(B_ExcluiItem);
    botoes->addStretch();
    h->addLayout(botoes);
    v->addLayout(h, 1);

    // Leaving the field is what turns the typed number into a link; until then ID_FRETE_CTRC still
    // refers to the previous bill.
    DBEdit_FreteCTRC->OnExit = [this](QObject*) { FreteCTRCExit(); };
    DBEdit_FreteCTRC->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        // Zeroing the key marks it as handled, so F3 does nothing more after the search.
        key = 0;
        B_PesquisaFrete->Click();
    };
    B_PesquisaFrete->OnClick = [this](QObject* s) { B_PesquisaFreteClick(s); };
    B_Notas->OnClick = [this](QObject* s) { B_NotasClick(s); };
    B_ExcluiItem->OnClick = [this](QObject* s) { B_ExcluiItemClick(s); };
    // 14.
    DBMemo_Observacao->OnKeyPress = [](QObject*, QChar& k) {
        // Only a to z are raised; accented letters stay as typed, so "ação" becomes "AçãO".
        if (k >= QLatin1Char('a') && k <= QLatin1Char('z')) k = k.toUpper();
    };
    // 12. F8 anywhere on the screen.
    KeyPreview = true;
    // With KeyPreview on, the form sees the key before the focused control does. Going through the
    // button's Click keeps F8 and the mouse on the same path.
    OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F8) return;
        key = 0;
        B_Notas->Click();
    };
    FirstTabField = DBEdit_NumeroManifesto;
    resize(720, 520);
}

// MainTable is used without a test, so callers must know that a manifest was handed over;
// FormShow, FreteCTRCExit and B_NotasClick check it first.
platform::db::Field& TF_ManifestoCargaDetalhe::campo(const char* nome) { return MainTable->FieldByName(QString::fromLatin1(nome)); }

// The manifest's company; a new one takes the list's when it is saved.
QVariant TF_ManifestoCargaDetalhe::empresa() {
    const QVariant propria = campo("CODIGO_EMPRESA").Value();
    return propria.isNull() ? lista_->Empresa() : propria;
}

// 9.
void TF_ManifestoCargaDetalhe::FormShow(QObject* sender) {
    FirstTabField = DBEdit_NumeroManifesto;
    TF_DetailGrid2::FormShow(sender);
    if (!MainTable) return;
    if (MainTable->State() == platform::db::DataSetState::Insert) {
        // A new manifest whose number is 0 becomes 1; in the other cases, null included, the
        // number is read from ProximoManifesto_SQL.
        auto& numero = campo("NUMERO_MANIFESTO");
        if (!numero.IsNull() && numero.AsInteger() == 0) numero.SetValue(1);
        else numero.SetValue(Sql(ProximoManifesto_SQL, {}).Value());
        // A manifest started from the freight list is linked to that list's bill at once.
        if (!campo("NUMERO_CTRC").IsNull() && campo("ID_FRETE_CTRC").IsNull()) FreteCTRCExit();
    }
    // Comes after the insert branch but does not need a saved row: a new manifest already has its
    // id and simply opens with no items.
    AbreItens();
    // The date defaults to today at midnight, without the time of day. The Editing test keeps a
    // row that is only being shown from being written to.
    if (campo("DATA_EMISSAO").IsNull() && MainTable->Editing()) campo("DATA_EMISSAO").SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// 15.
void TF_ManifestoCargaDetalhe::FormClose(QObject* sender, CloseAction& action) {
    TF_DetailGrid2::FormClose(sender, action);
    // The base form may refuse to close by answering caNone; the items must then stay open, as the
    // screen is still in use.
    if (action == CloseAction::caNone) return;
    Q_ManifestoCargaItem->Close();
    lista_->Atualizar();
}

void TF_ManifestoCargaDetalhe::AbreItens() {
    Q_ManifestoCargaItem->Close();
    // The id is bound again at each opening, so the grid follows the manifest currently in
    // MainTable.
    Q_ManifestoCargaItem->ParamByName(QStringLiteral("ID_MANIFESTO_CARGA")).setValue(campo("ID_MANIFESTO_CARGA").Value());
    Q_ManifestoCargaItem->Open();
}

// 11. Only a bill of the manifest's company is linked.
void TF_ManifestoCargaDetalhe::FreteCTRCExit() {
    // Outside editing nothing happens and notas keeps its old content, so a caller that needs a
    // fresh list has to put the table in edit first.
    if (!MainTable || !MainTable->Editing()) return;
    const QVariant numero = campo("NUMERO_CTRC").Value();
    Sql frete(Q_FreteManifesto_SQL, {{"NUMERO_CTRC", numero}, {"EMPRESA", empresa()}});
    auto& q = frete.Open();
    // A null number counts as not found whatever the query returns. Not found also empties notas,
    // so the notes of a previously typed bill cannot be inserted under the new number.
    const bool achou = !numero.isNull() && !q.IsEmpty();
    notas = achou ? q.FieldByName(QStringLiteral("NOTAS_MANIFESTO")).AsString() : QString();
    // No bill of that number: no link (the key refers to a bill, so not 0).
    if (achou) campo("ID_FRETE_CTRC").SetValue(q.FieldByName(QStringLiteral("ID_FRETE_CTRC")).Value());
    else campo("ID_FRETE_CTRC").Clear();
}

// 10.
void TF_ManifestoCargaDetalhe::B_PesquisaFreteClick(QObject*) {
    // Focus goes to the number field because only the number is filled in here: leaving the field
    // afterwards runs FreteCTRCExit, which sets the link.
    SetActiveControl(DBEdit_FreteCTRC);
    const QVariant escolha = velmo::PesquisaPalavras2(Pesquisa_FreteManifesto_SQL, {{"EMPRESA", empresa()}}, 2, 2, 3);
    if (escolha.isNull()) return;
    // A field can only be given a value while the row is in edit, and the row may have been only
    // browsed until now.
    MainTable->Edit();
    campo("NUMERO_CTRC").SetValue(escolha);
}

// 12.
void TF_ManifestoCargaDetalhe::B_NotasClick(QObject*) {
    if (!MainTable) return;
    // 1.
    if (MainTable->Editing()) Grava();
    // The save above ends editing, and FreteCTRCExit does nothing outside it, hence the new Edit.
    // Saving comes first because the items refer to the manifest's id. A link that changes in the
    // next step stays pending until the manifest is saved again.
    MainTable->Edit();
    // 2.
    FreteCTRCExit();
    // 3.
    if (notas.trimmed().isEmpty()) {
        // Leaves before the items are touched; the manifest is saved but remains in edit.
        MessageDlg(QStringLiteral("Nenhuma Nota Fiscal Encontrada para o Frete Informado!"), MsgDlgType::mtInformation, platform::ui::mbOK);
        return;
    }
    // 4. and 5. A note already on the manifest is not added a second time.
    const QVariant id = campo("ID_MANIFESTO_CARGA").Value();
    // A new manifest passes this test because saving it has set "G". In another situation nothing
    // is inserted and the grid is merely read again.
    if (campo("SITUACAO").AsString() == QLatin1String("G")) {
        // The note numbers go as one array, so "1201, 1202" is a single query with two values
        // instead of one query per note.
        Sql lidas(Q_NotasManifesto_SQL, {{"NOTAS", platform::db::ArrayText(numerosDasNotas(notas))},
                                         {"EMPRESA", empresa()},
                                         {"ID_MANIFESTO_CARGA", id}});
        auto& q = lidas.Open();
        for (; !q.Eof(); q.Next()) {
            // Each note is confirmed by itself: an error at the third ends the loop with the first
            // two already on the manifest.
            platform::db::ConfirmaComOTrabalhoDoChamador(conexaoDetalhe(), [&] {
                Sql(InsereItemManifesto_SQL, {{"SEQUENCIAL_NOTA_SAIDA", q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value()},
                                              {"VALOR_NOTA", q.FieldByName(QStringLiteral("VALOR_TOTAL")).Value()},
                                              {"ID_MANIFESTO_CARGA", id}})
                    .Exec();
            });
        }
    }
    // 6.
    AbreItens();
}

// 13. The manifest stays the screen's record.
void TF_ManifestoCargaDetalhe::B_ExcluiItemClick(QObject*) {
    // Checked before the question, so the user is not asked to confirm a deletion with no item
    // there.
    if (!Q_ManifestoCargaItem->Active() || Q_ManifestoCargaItem->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    try {
        // Delete only marks the row in the cache; ApplyUpdates sends it to the database, inside
        // the transaction.
        platform::db::EmTransacao(conexaoDetalhe(), [&] {
            Q_ManifestoCargaItem->Delete();
            Q_ManifestoCargaItem->ApplyUpdates();
        });
    } catch (...) {
        // Brings the item back into the grid, which otherwise would show it as gone while the
        // database still has it. The error is then passed on.
        Q_ManifestoCargaItem->CancelUpdates();
        throw;
    }
    // Clears the cache only after the transaction has succeeded; done earlier, there would be
    // nothing left for CancelUpdates to restore.
    Q_ManifestoCargaItem->CommitUpdates();
}

}  // namespace freight
