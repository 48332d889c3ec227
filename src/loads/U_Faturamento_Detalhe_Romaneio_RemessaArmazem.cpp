/*
 * Brings a warehouse's return file into a load and shows the outcome on one tab of the load
 * screen. A click on the import button fetches the field positions from the database, reads the
 * chosen file whole and hands both to ImportaArquivoRemessa inside a transaction; server
 * statements then store, check and apply the lines. After an import, an undo or a failure of
 * either, AtualizaEstado asks the database again and estado sets the controls from the answer. The
 * load row belongs to the host screen and is reached through t_, so key and note come from its
 * current row.
 */
#include "loads/U_Faturamento_Detalhe_Romaneio_RemessaArmazem.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Itens.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Remessa_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace loads {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

namespace {

QString sqlArm(const char* sql) { return QString::fromUtf8(sql); }

// The captions double as state: estado sets one of them and B_importarClick compares the button's
// text with kArmImportar to choose between importing and undoing. Setting another text on the
// button would turn an import click into an undo.
const QString kArmImportar = QStringLiteral("&Importar");
const QString kArmDesfazer = QStringLiteral("Desfazer &Importar");

}  // namespace

// Rows are passed on in the query's order and unchecked; LeArquivoRemessa later drops names it
// does not know and positions below 1. A row with position 21 and width 10 stands for characters
// 21 to 30 of a line.
std::vector<CampoLayoutRemessa> LayoutRetornoArmazenagem(double sequencialRomaneio) {
    Sql s(sqlArm(Q_LayoutRetornoArmazenagem_SQL));
    auto& q = s.Bind("SEQUENCIAL_ROMANEIO", sequencialRomaneio).Open();
    std::vector<CampoLayoutRemessa> campos;
    for (q.First(); !q.Eof(); q.Next())
        campos.push_back({q.FieldByName(QStringLiteral("NOME")).AsString(), int(q.FieldByName(QStringLiteral("POSICAO_INICIAL")).AsInteger()),
                          int(q.FieldByName(QStringLiteral("TAMANHO")).AsInteger())});
    return campos;
}

bool ImportaArquivoRemessa(double sequencialRomaneio, const QByteArray& conteudo, const std::vector<CampoLayoutRemessa>& layout) {
    const std::vector<LinhaRemessa> linhas = LeArquivoRemessa(conteudo, layout);
    // The lines travel as one JSON text, so even a file of 500000 lines costs a single statement.
    // Quantity and weight go in as strings such as "12.345", which keeps them out of binary
    // floating point on this side.
    QJsonArray json;
    for (const LinhaRemessa& l : linhas)
        json.append(QJsonObject{{QStringLiteral("linha"), l.linha},
                                {QStringLiteral("caracteres"), l.caracteres},
                                {QStringLiteral("pedido"), l.sequencialPedido},
                                {QStringLiteral("produto"), l.codigoProduto},
                                {QStringLiteral("quantidade"), l.quantidade},
                                {QStringLiteral("peso"), l.peso},
                                {QStringLiteral("barras"), l.codigoBarras},
                                {QStringLiteral("unidade"), l.unidade},
                                {QStringLiteral("carga"), l.carga},
                                {QStringLiteral("entrega"), l.linhaEntrega}});
    // The bytes are stored as read, not the parsed lines. This write is also what arquivoImportado
    // looks for afterwards, so a file stopped by mandatory inconsistencies still counts as
    // imported and can be undone.
    Sql(sqlArm(Q_GravaArquivoImportado_SQL)).Bind("ARQUIVO", conteudo).Bind("SEQUENCIAL_ROMANEIO", sequencialRomaneio).Exec();
    // The table lasts as long as the session, so lines of an earlier import may still be in it;
    // without emptying it they would be checked together with these.
    Sql(sqlArm(Q_LimpaTempRemessa_SQL)).Exec();
    Sql(sqlArm(Q_InsTempRemessa_SQL)).Bind("LINHAS", QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact))).Exec();
    Sql(sqlArm(Q_ValidaArquivo_SQL)).Bind("SEQUENCIAL_ROMANEIO", sequencialRomaneio).Exec();
    // Has to run after the validation, whose findings it reads. One row is enough to leave before
    // the import is applied.
    Sql obrigatorias(sqlArm(Q_InconsistenciasObrigatorias_SQL));
    if (!obrigatorias.Bind("SEQUENCIAL_ROMANEIO", sequencialRomaneio).Open().IsEmpty()) return true;
    Sql(sqlArm(Q_ImportacaoRemessa_SQL)).Bind("SEQUENCIAL_ROMANEIO", sequencialRomaneio).Exec();
    return false;
}

// ---- the tab --------------------------------------------------------------------------------

RemessaArmazem::RemessaArmazem(TF_Faturamento_Detalhe_Romaneio& tela) : QObject(&tela), t_(tela) {
    // Qt does not accept a second layout on a widget that has one, so the old one must go before
    // the new QVBoxLayout is made. Deleting a layout leaves its widgets alive, which is why
    // B_importar can be placed again further down.
    QWidget* aba = t_.TabExpedicaoArmazem;
    // The screen's first layout of the tab held only the button; this one holds the whole tab.
    delete aba->layout();
    // Without the billing screen ds is null and the edits are created with no data source.
    DataSource* ds = billing::F_Faturamento ? billing::F_Faturamento->ds_Romaneio : nullptr;
    auto* v = new QVBoxLayout(aba);
    v->setContentsMargins(4, 4, 4, 4);
    auto* topo = new QGridLayout;
    v->addLayout(topo);
    // Read-only edits also refuse focus and take the menu colour, so the keyboard passes over
    // values the user cannot type.
    auto edit = [aba, ds](const char* nome, const char* campo, bool leitura) {
        auto* e = new DBEdit(aba, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
        if (leitura) {
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            SetColor(e, clMenu());
        }
        return e;
    };
    auto rotulo = [aba](const char* nome, const char* texto) {
        auto* l = new Label(aba, QString::fromLatin1(nome), QString::fromUtf8(texto));
        // The size hint is taken once the text is set, so the grid cannot squeeze a label below
        // its caption.
        l->setMinimumWidth(l->sizeHint().width());
        return l;
    };
    topo->addWidget(rotulo("lblArmazem", "Armazém"), 0, 0);
    // Spans columns 1 to 6, ending level with the issue date in the row below.
    topo->addWidget(DBEditArmazem = edit("DBEditArmazem", "DESC_ARMAZEM", true), 0, 1, 1, 6);
    topo->addWidget(rotulo("lblNotaRetorno", "Nota Retorno"), 1, 0);
    topo->addWidget(DBEditNotaRetorno = edit("DBEditNotaRetorno", "SEQUENCIAL_NOTA_ENTRADA", false), 1, 1);
    SpeedButton1 = new SpeedButton(aba, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
    SpeedButton1->setFixedWidth(28);
    topo->addWidget(SpeedButton1, 1, 2);
    topo->addWidget(rotulo("lblNumeroNota", "Número"), 1, 3);
    topo->addWidget(DBEditNumeroNota = edit("DBEditNumeroNota", "NOTA_ENTRADA", true), 1, 4);
    topo->addWidget(rotulo("lblDataEmissao", "Emissão"), 1, 5);
    topo->addWidget(DBEditDataEmissao = edit("DBEditDataEmissao", "DATA_EMISSAO", true), 1, 6);
    // Measured with the edit's own font, plus 16 pixels, so that a full date and time fits
    // whatever font is in use.
    DBEditDataEmissao->setMinimumWidth(DBEditDataEmissao->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 16);
    t_.B_importar->setParent(aba);
    t_.B_importar->setText(kArmImportar);
    // The fixed width keeps the row from shifting when estado swaps the shorter caption for the
    // longer one.
    t_.B_importar->setFixedWidth(150);
    topo->addWidget(t_.B_importar, 1, 7);
    B_Detalhes = new SpeedButton(aba, QStringLiteral("B_Detalhes"), QStringLiteral("&Detalhes"));
    B_Detalhes->setFixedWidth(90);
    topo->addWidget(B_Detalhes, 1, 8);
    // Column 9 holds no widget; it takes up the spare width so that columns 0 to 8 stay together
    // on the left.
    topo->setColumnStretch(9, 1);

    pgcArmazem = new PageControl(aba, QStringLiteral("pgcArmazem"));
    v->addWidget(pgcArmazem, 1);
    TabPedidoArmazenagem = pgcArmazem->AddPage(QStringLiteral("TabPedidoArmazenagem"), QStringLiteral("Pedidos"));
    TabInconsistencias = pgcArmazem->AddPage(QStringLiteral("TabInconsistencias"), QStringLiteral("Inconsistências"));
    {
        auto* l = new QVBoxLayout(TabPedidoArmazenagem);
        l->setContentsMargins(2, 2, 2, 2);
        // The grid has no query of its own: it shows the item data set of t_.Itens, so its rows
        // change only when that one is reopened, as reabreItens does after an import or an undo.
        grdPedidos = new Grid(TabPedidoArmazenagem, QStringLiteral("grdPedidosArmazem"), t_.Itens->DS_Item_Pedido);
        // DESCRICAO_PEDIDO is hidden but must stay in the list's data, since GroupBy below groups
        // the rows by it.
        AddColumns(grdPedidos, {
            {.Caption = "Pedido", .FieldName = "DESCRICAO_PEDIDO", .Visible = false},
            {.Caption = "Produto", .FieldName = "CODIGO_PRODUTO", .Width = 70},
            {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 300},
            {.Caption = "Quantidade", .FieldName = "QUANTIDADE_EXPEDIDO", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
            {.Caption = "Unidade", .FieldName = "CODIGO_UNIDADE_MEDIDA", .Width = 60},
            {.Caption = "Peso Bruto", .FieldName = "QUANTIDADE_PESO_BRUTO", .Width = 90, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        });
        AddSummaries(grdPedidos, {{.Column = "QUANTIDADE_EXPEDIDO", .Decimals = 3, .EmptyWhenZero = false},
                                  {.Column = "QUANTIDADE_PESO_BRUTO", .Decimals = 3, .EmptyWhenZero = false}});
        grdPedidos->ShowFooter = true;
        grdPedidos->ReadOnly = true;
        grdPedidos->GroupBy({QStringLiteral("DESCRICAO_PEDIDO")});
        l->addWidget(grdPedidos);
    }
    {
        auto query = [this](const char* nome, const char* sql) {
            auto* q = new platform::db::Query(this, QStringLiteral("Data_Base"));
            q->setObjectName(QString::fromLatin1(nome));
            q->SetSql(sqlArm(sql));
            return q;
        };
        // Neither query is opened here, because the load's key is not bound yet; estado binds it
        // and opens both.
        Q_Inconsistencias = query("Q_Inconsistencias", Q_Inconsistencias_SQL);
        Q_InconsistenciasObrigatorias = query("Q_InconsistenciasObrigatorias", Q_InconsistenciasObrigatorias_SQL);
        DS_Inconsistencias = new DataSource(this, QStringLiteral("DS_Inconsistencias"), Q_Inconsistencias);
        auto* l = new QVBoxLayout(TabInconsistencias);
        l->setContentsMargins(2, 2, 2, 2);
        grdInconsistencias = new Grid(TabInconsistencias, QStringLiteral("grdInconsistencias"), DS_Inconsistencias);
        AddColumns(grdInconsistencias, {{.Caption = "Tipo", .FieldName = "TIPO_DESCRICAO", .Width = 90},
                                        {.Caption = "Descrição", .FieldName = "DESCRICAO", .Width = 640}});
        grdInconsistencias->ReadOnly = true;
        // Rows with "O" in TIPO are drawn in red. The value comes from the data set by name; the
        // grid itself shows only TIPO_DESCRICAO and DESCRICAO.
        grdInconsistencias->OnRowStyle = [](Grid& g, int r) {
            GridRowStyle s;
            if (g.Value(r, QStringLiteral("TIPO")).toString() == QLatin1String("O")) s.Text = QColor(Qt::red);
            return s;
        };
        l->addWidget(grdInconsistencias);
    }

    t_.B_importar->OnClick = [this](QObject* s) { B_importarClick(s); };
    B_Detalhes->OnClick = [this](QObject* s) { B_DetalhesClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    DBEditNotaRetorno->OnExit = [this](QObject* s) { DBEditNotaRetornoExit(s); };
    t_.LigaPesquisaF3(DBEditNotaRetorno, SpeedButton1);
}

// Read from the current row at each call, so a statement bound with it follows the load on
// display.
double RemessaArmazem::romaneio() const { return t_.campo("SEQUENCIAL_ROMANEIO").AsFloat(); }

// Asks the database rather than the row in memory, so after a commit or a rollback it tells what
// was really kept. Only 1 counts as imported.
bool RemessaArmazem::arquivoImportado() const {
    Sql s(sqlArm(Q_ArquivoImportado_SQL));
    return s.Bind("SEQUENCIAL_ROMANEIO", romaneio()).Value().toInt() == 1;
}

// With a shipping place of "A" or "M" the tab is shown and refreshed; with another value it is
// hidden and no query runs.
void RemessaArmazem::AoExibir() {
    const QString local = t_.campo("LOCAL_EXPEDICAO").AsString();
    const bool armazem = local == QLatin1String("A") || local == QLatin1String("M");
    t_.TabExpedicaoArmazem->SetTabVisible(armazem);
    if (!armazem) return;
    // Must come before AtualizaEstado, which may move to the inconsistencies page; the other way
    // round that page would be covered by the orders again.
    pgcArmazem->SetActivePage(TabPedidoArmazenagem);
    grdPedidos->ExpandAll(true);
    AtualizaEstado();
}

void RemessaArmazem::AtualizaEstado() { estado(arquivoImportado()); }

// Sets the whole tab from one flag. Not imported: import caption, note editable, details disabled,
// inconsistencies hidden. Imported with two inconsistencies, neither mandatory: undo caption, note
// locked, inconsistencies page in front, details enabled. If one of them is mandatory, details
// stay disabled.
void RemessaArmazem::estado(bool importado) {
    t_.B_importar->setText(importado ? kArmDesfazer : kArmImportar);
    bool inconsistencias = false, obrigatorias = false;
    if (importado) {
        for (platform::db::Query* q : {Q_Inconsistencias, Q_InconsistenciasObrigatorias}) {
            // Closing first makes Open run the query again with the new key instead of keeping the
            // rows already fetched.
            q->Close();
            q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio());
            q->Open();
        }
        inconsistencias = !Q_Inconsistencias->IsEmpty();
        obrigatorias = !Q_InconsistenciasObrigatorias->IsEmpty();
    } else {
        // Closed so that the grid does not hold on to rows of an undone import or of another load.
        Q_Inconsistencias->Close();
        Q_InconsistenciasObrigatorias->Close();
    }
    TabInconsistencias->SetTabVisible(inconsistencias);
    if (inconsistencias) pgcArmazem->SetActivePage(TabInconsistencias);
    // A mandatory inconsistency means the file was stored but not applied, so the details wait for
    // an applied import.
    B_Detalhes->setEnabled(importado && !obrigatorias);
    // The list's type is spelled out because the two pointers have different types and none could
    // be deduced. The note stays locked until the import is undone.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditNotaRetorno, SpeedButton1}) w->setEnabled(!importado);
    SetColor(DBEditNotaRetorno, importado ? clMenu() : clWindow());
}

void RemessaArmazem::B_importarClick(QObject*) {
    DataSet& r = t_.rom();
    // Pending changes are saved first, since the statements below work on the load as the database
    // has it; Edit then puts the screen back in the mode the user was in.
    if (r.Editing()) {
        t_.Grava();
        r.Edit();
    }
    // Stands before the choice between import and undo, so both need a note. The code below relies
    // on rtl::Abort not returning.
    if (t_.campo("SEQUENCIAL_NOTA_ENTRADA").IsNull() || t_.campo("SEQUENCIAL_NOTA_ENTRADA").AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar a Nota de Retorno! "), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // Transactions are controlled on the connection of the load's own query, or on the one named
    // "Data_Base" when the query has none.
    platform::db::Database* conexao = t_.fat().Q_Romaneio->database();
    auto& banco = conexao ? *conexao : platform::db::Database::byName(QStringLiteral("Data_Base"));
    // The server changes the items behind the open data set, so it is reopened, its total worked
    // out again and the groups expanded.
    auto reabreItens = [this] {
        t_.Itens->Q_Item_Pedido->Close();
        t_.Itens->Q_Item_Pedido->Open();
        t_.Itens->AtualizaTotalItens();
        grdPedidos->ExpandAll(true);
    };
    if (t_.B_importar->text() != kArmImportar) {
        // True when the transaction is started here. One already running is left to its owner on
        // failure: it is not rolled back below, only the exception goes on.
        const bool propria = !banco.inTransaction();
        if (propria) banco.startTransaction();
        try {
            Sql(sqlArm(Q_DesfazerImportacao_SQL)).Bind("SEQUENCIAL_ROMANEIO", romaneio()).Exec();
            // The undo commits, as the block always did.
            if (propria) banco.commit();
            else banco.commitWork();
        } catch (...) {
            if (propria && banco.inTransaction()) banco.rollback();
            // Refreshed before the exception leaves, so the caption and the note still match what
            // the database holds.
            AtualizaEstado();
            throw;
        }
        AtualizaEstado();
        reabreItens();
        return;
    }
    // Looked up before the file dialog, so nobody picks a file for a warehouse that has no layout.
    const std::vector<CampoLayoutRemessa> layout = LayoutRetornoArmazenagem(romaneio());
    if (layout.empty()) {
        MessageDlg(QStringLiteral("É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! "),
                   MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    FileRequest pedido{.title = QStringLiteral("Arquivo de Retorno do Armazém"),
                       .filter = QStringLiteral("Arquivos Texto (*.txt);;Todos os Arquivos (*)")};
    // Cancelling ends the click without a message; a load saved above stays saved.
    if (!DialogService::Instance().OpenDialog(pedido)) return;
    QByteArray conteudo;
    {
        QFile arquivo(pedido.fileName);
        // Tested before reading, so an oversized file is never brought into memory. A file of
        // exactly 64 MB still passes.
        if (QFileInfo(arquivo).size() > kTamanhoMaximoArquivoRemessa) {
            MessageDlg(QStringLiteral("O Arquivo de Retorno tem mais de %1 MB. Nenhuma linha foi importada.")
                           .arg(kTamanhoMaximoArquivoRemessa / (1024 * 1024)),
                       MsgDlgType::mtWarning, mbOK);
            rtl::Abort();
        }
        if (!arquivo.open(QIODevice::ReadOnly)) {
            MessageDlg(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(pedido.fileName), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        // The file is read whole before the transaction starts, so a slow disk does not keep one
        // open.
        conteudo = arquivo.readAll();
    }
    bool obrigatorias = false;
    const bool propria = !banco.inTransaction();
    if (propria) banco.startTransaction();
    try {
        obrigatorias = ImportaArquivoRemessa(romaneio(), conteudo, layout);
        // Commits also when mandatory inconsistencies were found: the stored file and its findings
        // must remain for the tab to list them.
        if (banco.inTransaction()) banco.commit();
    } catch (const rtl::Exception& e) {
        // The rollback comes first, so AtualizaEstado reads the restored state and no transaction
        // stays open while the message waits for the user.
        if (banco.inTransaction()) banco.rollback();
        AtualizaEstado();
        if (!r.Editing()) r.Edit();
        MessageDlg(e.message(), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    } catch (...) {
        if (banco.inTransaction()) banco.rollback();
        // What the rollback left is what is shown: no file, no inconsistencies.
        AtualizaEstado();
        // Returns the load to edit mode, so the user can correct it and try again.
        if (!r.Editing()) r.Edit();
        throw;
    }
    AtualizaEstado();
    reabreItens();
    if (obrigatorias) MessageDlg(QStringLiteral("O Arquivo possui inconsistências. Por favor, verifique! "), MsgDlgType::mtInformation, mbOK);
    else MessageDlg(QStringLiteral("Arquivo Importado com Sucesso! "), MsgDlgType::mtInformation, mbOK);
}

void RemessaArmazem::B_DetalhesClick(QObject*) {
    ScreenRegistry::Open(velmo::telas::kDetalheRomaneioRemessa, &t_, velmo::telas::CaixasRomaneio{romaneio()});
}

void RemessaArmazem::SpeedButton1Click(QObject*) {
    t_.SetActiveControl(DBEditNotaRetorno);
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p) return;
    // The warehouse is a number of the load row, not typed text.
    const QString sql = sqlArm(Q_BuscaNotaRetorno_SQL).arg(t_.campo("ID_ARMAZEM_EXPORTACAO").AsInteger());
    const QVariant nota = p->Open(sql, 2, 1, 1, velmo::pgWordSearch);
    // An empty answer means no note was chosen, and the load is left without being put in edit
    // mode.
    if (nota.isNull() || nota.toString().isEmpty()) return;
    DataSet& r = t_.rom();
    if (r.State() == platform::db::DataSetState::Browse) r.Edit();
    t_.campo("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
    // Setting the field from code does not make the edit lose focus, so the handler is called
    // directly to fill in number and date.
    DBEditNotaRetornoExit(DBEditNotaRetorno);
}

void RemessaArmazem::DBEditNotaRetornoExit(QObject*) {
    // Moves the typed text into the field; without it the lines below would look up the previous
    // note.
    DBEditNotaRetorno->CommitPendingEdit();
    auto& nota = t_.campo("SEQUENCIAL_NOTA_ENTRADA");
    DataSet& r = t_.rom();
    if (nota.IsNull()) {
        // Number and date are cleared only if one of them is filled, so passing through an empty
        // note does not put the load in edit mode.
        if (!t_.campo("NOTA_ENTRADA").IsNull() || !t_.campo("DATA_EMISSAO").IsNull()) {
            if (r.State() == platform::db::DataSetState::Browse) r.Edit();
            t_.campo("NOTA_ENTRADA").Clear();
            t_.campo("DATA_EMISSAO").Clear();
        }
        return;
    }
    Sql s(sqlArm(Q_NotaRetorno_SQL));
    auto& q = s.Bind("SEQUENCIAL_NOTA_ENTRADA", nota.AsFloat()).Open();
    if (r.State() == platform::db::DataSetState::Browse) r.Edit();
    // A note that is not found empties number and date, so they never go on describing the
    // previous one. Columns are taken by position: 0 is the number, 1 the issue date.
    t_.campo("NOTA_ENTRADA").SetValue(q.IsEmpty() ? QVariant() : q.Fields(0).Value());
    t_.campo("DATA_EMISSAO").SetValue(q.IsEmpty() ? QVariant() : q.Fields(1).Value());
}

}  // namespace loads
