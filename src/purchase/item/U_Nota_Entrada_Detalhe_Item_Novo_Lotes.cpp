// The item's lots: the page set up when the clerk turns to it (the database proposes lots for an
// item without any), "Adiciona", "Modifica" and "Exclui", and the checks of a lot before it is
// written. Each lot is written as soon as it is posted.
#include <optional>

#include <QKeySequence>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/LotesImportacaoItem_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;

// A missing header or column gives an invalid QVariant, which the callers read as an empty text or
// 0.
QVariant TF_Nota_Entrada_Detalhe_Item_Novo::cabecalhoNota(const char* coluna) const {
    auto* cab = NotaCabecalho();
    auto* f = cab ? cab->Q_Nota_Entrada->FindField(QString::fromLatin1(coluna)) : nullptr;
    return f ? f->Value() : QVariant();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ligaLotes() {
    // While tagLoteValidade_ is 0 every insert is stopped silently, whatever started it.
    // configuraPaginaLote raises the tag for an item stored provisionally, and b_AdicionaLoteClick
    // raises it before its own insert.
    Q_LoteValidade->BeforeInsert = [this](DataSet&) {
        if (tagLoteValidade_ == 0) rtl::Abort();
    };
    Q_LoteValidade->BeforePost = [this](DataSet& q) { Q_LoteValidadeBeforePost(q); };
    Q_LoteValidade->AfterPost = [this](DataSet& q) {
        // A row without a product code is not kept: it is deleted again, and Abort ends the post
        // before anything below runs.
        if (q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString().isEmpty()) {
            q.Delete();
            rtl::Abort();
        }
        // The order matters: CommitUpdates comes only after ApplyUpdates has returned without
        // throwing, and the total is reread once the row is written.
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&q] { q.ApplyUpdates(); });
        q.CommitUpdates();
        reabre(Q_TotalLote);
    };
    // Writes the deletion at once. The total is reread by b_ExcluiLoteClick, not here.
    Q_LoteValidade->AfterDelete = [](DataSet& q) {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&q] { q.ApplyUpdates(); });
        q.CommitUpdates();
    };
    b_AdicionaLote->OnClick = [this](QObject*) { b_AdicionaLoteClick(); };
    b_ModificaLote->OnClick = [this](QObject*) { b_ModificaLoteClick(); };
    b_ExcluiLote->OnClick = [this](QObject*) { b_ExcluiLoteClick(); };
    PopupMenuLote = new PopupMenu(this, QStringLiteral("PopupMenuLote"));
    Adiciona2 = PopupMenuLote->AddItem(QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), false);
    Exclui2 = PopupMenuLote->AddItem(QStringLiteral("Exclui2"), QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    // The menu entries and their shortcuts go through the buttons, so a disabled button also
    // blocks Insert and Ctrl+Delete.
    Adiciona2->OnClick = [this](QObject*) {
        if (b_AdicionaLote->isEnabled()) b_AdicionaLote->Click();
    };
    Exclui2->OnClick = [this](QObject*) {
        if (b_ExcluiLote->isEnabled()) b_ExcluiLote->Click();
    };
    AttachPopupMenu(DBGrid2, PopupMenuLote);
    ConfiguraPaginaLote = [this] { configuraPaginaLote(); };
}

// Runs through the ConfiguraPaginaLote hook and leaves at once unless the lots page is the active
// one. Past the guards it enables the controls, reads the lots, and only when there are none has
// the database propose some and reads them again.
void TF_Nota_Entrada_Detalhe_Item_Novo::configuraPaginaLote() {
    if (PageControl1->ActivePage() != tsLoteValidade) return;
    // A new item was stored by the page change itself: lots may hang on it now.
    if (gravadoProvisorio_) tagLoteValidade_ = 1;
    // Lots need a material marked "S", a note that is not a transfer, and a situation other than
    // "C" or "R". A note without a header passes the last two tests, as its values read as empty
    // and 0.
    const QString situacao = cabecalhoNota("SITUACAO").toString();
    if (Campo("UTILIZA_LOTE_VALIDADE").AsString() != QLatin1String("S") || cabecalhoNota("TRANSFERENCIA").toInt() != 0 ||
        situacao == QLatin1String("C") || situacao == QLatin1String("R"))
        return;
    // A closed note's lots stay as the show left them: read-only.
    const bool livre = B_Grava->isEnabled();
    // The grid opens for any note that can be saved; the three buttons also need an ORIGEM other
    // than "R".
    if (livre) DBGrid2->setEnabled(true);
    if (livre && cabecalhoNota("ORIGEM").toString() != QLatin1String("R"))
        for (SpeedButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) b->setEnabled(true);
    reabre(Q_LoteValidade);
    // Lots already there end the work here, so turning to the page again does not propose them
    // twice.
    if (!Q_LoteValidade->IsEmpty()) return;
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [this] {
        Sql(GeraLoteValidade_SQL, {{"SEQUENCIAL_ITEM", Campo("SEQUENCIAL_ITEM_ENTRADA").Value()},
                                   {"CODIGO_MATERIAL", Campo("CODIGO_MATERIAL").AsString()}})
            .Exec();
    });
    // The proposal is written by the database, not through this dataset, so the lots and their
    // total have to be read again to show it.
    reabre(Q_LoteValidade);
    reabre(Q_TotalLote);
    if (!Q_LoteValidade->IsEmpty()) {
        SetActiveControl(DBGrid2);
        DBGrid2->SetSelectedColumn(0);
    }
}

double TF_Nota_Entrada_Detalhe_Item_Novo::ContaProdutosMaterial() {
    return Sql(ContaProdutosMaterial_SQL, {{"MATERIAL", Campo("CODIGO_MATERIAL").AsString()}}).Value().toDouble();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick() {
    // Set before the post below, because it relaxes Q_LoteValidadeBeforePost: the new row goes in
    // with quantity 0 and without validity or factory number, which the full checks would refuse.
    ClickAdiciona = true;
    if (!MainTable || !MainTable->Editing()) return;
    // A new item stored here stays the clerk's to keep or drop when the screen closes.
    const qint64 novo = inserindo() ? Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger() : 0;
    // The item is stored before the search opens, since the lot row carries its
    // SEQUENCIAL_ITEM_ENTRADA. Giving up the search therefore adds no lot but leaves the item
    // stored.
    Grava();
    if (novo) gravadoProvisorio_ = novo;
    Altera();
    // Without this the BeforeInsert handler would abort the Insert further down.
    tagLoteValidade_ = 1;
    // A count of 0 or 1 uses PesquisaProdutoLote_SQL; from 2 products on,
    // PesquisaProdutoLoteOutraUnidade_SQL is used.
    const bool todos = ContaProdutosMaterial() <= 1;
    const QVariant codigo = velmo::PesquisaPalavras1(todos ? PesquisaProdutoLote_SQL : PesquisaProdutoLoteOutraUnidade_SQL,
                                                     {{"MATERIAL", Campo("CODIGO_MATERIAL").AsString()}}, 1);
    if (!codigo.isNull() && !codigo.toString().isEmpty()) {
        Sql leitura(ProdutoNovoLote_SQL, {{"CODIGO_PRODUTO", codigo}});
        auto& p = leitura.Open();
        if (!p.IsEmpty()) {
            // Kept in a variable because it is needed twice: to fill the row, and to find it again
            // after the reopening.
            const QVariant produto = p.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
            auto& q = *Q_LoteValidade;
            q.Last();
            q.Insert();
            const std::pair<const char*, QVariant> valores[] = {
                {"SEQUENCIAL_ITEM_ENTRADA", Campo("SEQUENCIAL_ITEM_ENTRADA").Value()},
                {"ID_LOTE_VALIDADE", p.FieldByName(QStringLiteral("ID_LOTE_VALIDADE")).Value()},
                {"SEQUENCIAL_PRODUTO", produto},
                {"CODIGO_PRODUTO", p.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value()},
                {"DESCRICAO", p.FieldByName(QStringLiteral("DESCRICAO")).Value()},
                {"DESCRICAO_UNIDADE_MEDIDA", p.FieldByName(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA")).Value()},
                {"QUANTIDADE", 0}};
            for (const auto& [coluna, v] : valores) q.FieldByName(QString::fromLatin1(coluna)).SetValue(v);
            // Passes through Q_LoteValidadeBeforePost and then AfterPost, so the row is already in
            // the database when the dataset is reopened.
            q.Post();
            reabre(Q_LoteValidade);
            if (q.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto)) q.Edit();
            q.Last();
            SetActiveControl(DBGrid2);
        }
    }
    // Column 4 is the quantity, the same one the quantity refusals in Q_LoteValidadeBeforePost
    // select; 5 is the validity and 6 the factory number.
    if (!Q_LoteValidade->IsEmpty()) DBGrid2->SetSelectedColumn(4);
}

// Clearing ClickAdiciona turns the full checks on for the next post: quantity, validity and
// factory number all become required.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick() {
    ClickAdiciona = false;
    if (Q_LoteValidade->Active() && !Q_LoteValidade->IsEmpty()) Q_LoteValidade->Edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick() {
    if (!Q_LoteValidade->Active() || Q_LoteValidade->IsEmpty()) return;
    if (MessageDlg(QString::fromUtf8("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // The AfterDelete handler writes the deletion before the total is reread.
    Q_LoteValidade->Delete();
    reabre(Q_TotalLote);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_LoteValidadeBeforePost(DataSet& q) {
    // Abort throws, so nothing after a refusal runs and the row is not posted; this is why the
    // checks below need no return. A column of -1 leaves the grid's selection alone.
    auto recusa = [this](const char* texto, int coluna) {
        MessageDlg(QString::fromUtf8(texto), MsgDlgType::mtError, mbOK);
        if (coluna >= 0) DBGrid2->SetSelectedColumn(coluna);
        rtl::Abort();
    };
    auto& quantidade = q.FieldByName(QStringLiteral("QUANTIDADE"));
    auto& validade = q.FieldByName(QStringLiteral("DATA_VALIDADE"));
    if (!ClickAdiciona) {
        if (quantidade.IsNull() || quantidade.AsDecimal().isZero()) recusa("Quantidade do Lote não pode ser zero! ", 4);
        if (validade.IsNull()) recusa("Data de Validade não pode ser nula! ", 5);
        if (q.FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).AsString().isEmpty()) recusa("Número do Lote não pode ser nulo! ", 6);
    }
    const QVariant item = q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value();
    // The total is weighed before the row is written, so a lot above the note's quantity is never
    // stored; the same reading gives the server's clock for the validity.
    std::optional<Sql> pesagem;
    // The reading is skipped in one case only, an addition without an item number. The item check
    // below then refuses the row before pesagem is used for the total, so that check must stay
    // ahead of it.
    if (!ClickAdiciona || !item.isNull()) {
        pesagem.emplace(TotalLoteComLinha_SQL, platform::db::Params{{"ITEM", item},
                                                                    {"LOTE", q.FieldByName(QStringLiteral("ID_LOTE_VALIDADE")).Value()},
                                                                    {"PRODUTO", q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value()},
                                                                    {"QUANTIDADE", quantidade.AsDecimal().toString()}});
        pesagem->Open();
    }
    // A validity equal to the server's present moment is refused too; it has to be later.
    if (!ClickAdiciona && validade.AsDateTime() <= pesagem->query().FieldByName(QStringLiteral("AGORA")).AsDateTime())
        recusa("Data de Validade tem que ser maior que a Data Atual !", 5);
    if (item.isNull()) recusa("Sequencial Item Entrada não pode ser nulo !", -1);
    const rtl::Decimal total = pesagem->query().FieldByName(QStringLiteral("TOTAL")).AsDecimal();
    // Reaching the note's quantity exactly is allowed. With 10 on the note, a total of 10 passes
    // and one of 11 is refused.
    if (total > Campo("QUANTIDADE_UND").AsDecimal()) recusa("Quantidade do Lote não pode ser maior que a Quantidade da Nota !", 4);
}

}  // namespace purchase::item
