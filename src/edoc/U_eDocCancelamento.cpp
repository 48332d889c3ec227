/*
 * Asks why a note is cancelled and lets its shipped goods be moved to another order first. The
 * dialog works on the caller's dataset of selected notes: FormShow resets and counts them, the
 * reason decides which fields or grid columns are open, and entries are checked when left or
 * posted. Transfers and their undo go through functions kept in one shared object. confirma checks
 * what the reason requires and hands the data over; sai hands it over unconfirmed. Closing without
 * confirmation undoes the transfers, and a failed undo keeps the dialog open.
 */
#include "edoc/U_eDocCancelamento.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocCancelamento_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Sql;

GlobalForm<TF_eDocCancelamento> F_eDocCancelamento;

// A single object, built on the first call and returned by reference, so functions stored in it
// anywhere are the ones that transfere and desfazTransferencia find.
TransferenciaExpedicaoEDoc& TransferenciaExpedicao() {
    static TransferenciaExpedicaoEDoc t;
    return t;
}

namespace cancelamento_nota {


// The number an edit holds, 0 when it holds none.
int numeroDe(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // Text such as "12a", an empty edit or a number too large for int gives 0, which the callers
    // treat as nothing informed.
    return ok ? n : 0;
}

// Warns and then aborts the running action, so it never returns. Callers rely on this: the lines
// after a call are written as if the refused case could not get there. The focus moves only to a
// widget that is on screen.
[[noreturn]] void aviso(const QString& texto, QWidget* foco = nullptr) {
    MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
    if (foco && foco->isVisible()) foco->setFocus();
    rtl::Abort();
}

const QString kRestaramItens = QStringLiteral(
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido "
    "de Destino! Por favor, clique novamente em \"Transferência Expedição\"");

}  // namespace cancelamento_nota

using namespace cancelamento_nota;

// Builds the controls once and leaves their visibility to FormShow and the reason handlers. Both
// datasets remain the caller's and may be null; notasAbertas is the guard to call before touching
// the notes.
TCancelamentoNota::TCancelamentoNota(Form* AOwner, platform::db::DataSet* Q_NFeSelecionada, platform::db::DataSet* Q_ParametrosVendas)
    : TF_Single_Form5(AOwner), vQ_NFeSelecionada(Q_NFeSelecionada), vQ_ParametrosVendas(Q_ParametrosVendas) {
    setWindowTitle(QStringLiteral("Cancelamento"));
    resize(620, 560);

    auto* v = new QVBoxLayout(Panel_Client);
    v->addWidget(new Label(Panel_Client, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa")));
    MemoJustificativaCancelamento = new Memo(Panel_Client, QStringLiteral("MemoJustificativaCancelamento"));
    MemoJustificativaCancelamento->setMaximumHeight(90);
    v->addWidget(MemoJustificativaCancelamento);

    pnlMotivoCancelamento = new Panel(Panel_Client, QStringLiteral("pnlMotivoCancelamento"));
    auto* hm = new QHBoxLayout(pnlMotivoCancelamento);
    hm->addWidget(new Label(pnlMotivoCancelamento, QStringLiteral("lblMotivo"), QStringLiteral("Motivo")));
    rdbDesistenciaVenda = new QRadioButton(QStringLiteral("Desistência da Venda"), pnlMotivoCancelamento);
    rdbDesistenciaVenda->setObjectName(QStringLiteral("rdbDesistenciaVenda"));
    // One reason is chosen from the start, so the later steps can read the buttons without
    // handling a dialog where nobody picked one.
    rdbDesistenciaVenda->setChecked(true);
    rdbNovoFaturamento = new QRadioButton(QStringLiteral("Novo Faturamento"), pnlMotivoCancelamento);
    rdbNovoFaturamento->setObjectName(QStringLiteral("rdbNovoFaturamento"));
    hm->addWidget(rdbDesistenciaVenda);
    hm->addWidget(rdbNovoFaturamento);
    hm->addStretch(1);
    v->addWidget(pnlMotivoCancelamento);

    // Builds one labelled row with an edit and its search button. Both are written into the
    // members passed by reference, while the panel and its layout come back so that the caller can
    // show or hide the row and add more to it.
    auto linha = [this, v](const char* painel, const char* rotulo, Edit*& edit, const char* nomeEdit, SpeedButton*& botao,
                           const char* nomeBotao) {
        auto* p = new Panel(Panel_Client, QString::fromLatin1(painel));
        auto* h = new QHBoxLayout(p);
        h->addWidget(new Label(p, {}, QString::fromUtf8(rotulo)));
        edit = new Edit(p, QString::fromLatin1(nomeEdit));
        edit->setMaximumWidth(120);
        h->addWidget(edit);
        botao = new SpeedButton(p, QString::fromLatin1(nomeBotao), QStringLiteral("..."));
        h->addWidget(botao);
        v->addWidget(p);
        return std::pair{p, h};
    };
    auto [pr, hr0] = linha("pnlRecepcaoFisica", "Recepção Física", edtRecepcaoFisica, "edtRecepcaoFisica", spBtnPesquisaRecepFisica,
                           "spBtnPesquisaRecepFisica");
    pnlRecepcaoFisica = pr;
    hr0->addStretch(1);
    auto [pd, hd] = linha("pnlPedidoDestino", "Pedido Destino", edtPedidoDestino, "edtPedidoDestino", spBtnPesquisaPedidoDestino,
                          "spBtnPesquisaPedidoDestino");
    pnlPedidoDestino = pd;
    btnTranferenciaExpedicao = new SpeedButton(pd, QStringLiteral("btnTranferenciaExpedicao"), QStringLiteral("Transferir Expedição"));
    btnTranferenciaExpedicao->setToolTip(QStringLiteral("Transferir Expedição do Pedido Origem para o Pedido Destino"));
    hd->addWidget(btnTranferenciaExpedicao);
    hd->addStretch(1);

    pnlDocumentosItensLeitor = new Panel(Panel_Client, QStringLiteral("pnlDocumentosItensLeitor"));
    auto* vg = new QVBoxLayout(pnlDocumentosItensLeitor);
    grpBoxVariasNotasSelecionadas = new GroupBox(pnlDocumentosItensLeitor, QStringLiteral("grpBoxVariasNotasSelecionadas"), QStringLiteral(" Documentos com Leitor "));
    auto* vgb = new QVBoxLayout(grpBoxVariasNotasSelecionadas);
    // The grid sits directly on the caller's dataset, so what is typed or marked in it lands in
    // the caller's rows and not in a copy.
    dtsDocumentosComLeitor = new DataSource(this, QStringLiteral("dtsDocumentosComLeitor"), vQ_NFeSelecionada);
    cxGrid2Level1NotasFat = new Grid(grpBoxVariasNotasSelecionadas, QStringLiteral("cxGrid2Level1NotasFat"), dtsDocumentosComLeitor);
    // Other methods find these columns by FieldName through ColumnIndex, so a field renamed here
    // must be renamed in configurarMotivo, configurarTransferencia and the OnValidate handler too.
    AddColumns(cxGrid2Level1NotasFat, {
        {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 90},
        {.Caption = "Recepção Física", .FieldName = "ID_RECEPCAO_PRODUTO", .Width = 110, .Editing = true, .Decimals = 0,
         .OnButtonClick = [this](platform::ui::Grid& g, int) {
             // The button follows the column's editing (off with automatic reception).
             if (g.ColumnEditable(g.ColumnIndex(QStringLiteral("ID_RECEPCAO_PRODUTO")))) cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick();
         },
         .ButtonWidth = 22},
        {.Caption = "Pedido Destino", .FieldName = "SEQUENCIAL_PEDIDO_DESTINO", .Width = 110, .Editing = true, .Decimals = 0,
         .OnButtonClick = [this](platform::ui::Grid&, int) { cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(); }, .ButtonWidth = 22},
        {.Caption = "Transferência Expedição", .FieldName = "FINALIZADA_TRANFERENCIA_PEDIDO", .Width = 140, .CheckBox = true,
         .CheckReadOnly = true, .CheckedText = QStringLiteral("Marcado"), .UncheckedText = QStringLiteral("Desmarcado")},
        {.Caption = "", .FieldName = "BOTAO_TRANFERENCIA_PEDIDO", .Width = 40,
         .OnButtonClick = [this](platform::ui::Grid&, int) { cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(); }, .ButtonCaption = QStringLiteral(">>")},
    });
    vgb->addWidget(cxGrid2Level1NotasFat);
    vg->addWidget(grpBoxVariasNotasSelecionadas);
    v->addWidget(pnlDocumentosItensLeitor, 1);

    pnlRealizouTransferencia = new Panel(Panel_Client, QStringLiteral("pnlRealizouTransferencia"));
    auto* hr = new QHBoxLayout(pnlRealizouTransferencia);
    ckbRealizaTransferencia = new CheckBox(pnlRealizouTransferencia, QStringLiteral("ckbRealizaTransferencia"),
                                           QStringLiteral("Realizou Transferência dos Produtos Expedidos"));
    // Disabled for the user: the tick is a result, set by the transfer button and cleared when the
    // destination changes or the dialog opens.
    ckbRealizaTransferencia->setEnabled(false);
    hr->addWidget(ckbRealizaTransferencia);
    v->addWidget(pnlRealizouTransferencia);
    v->addStretch(0);

    // A value typed into the column of the current reason and accepted runs the row's checks
    // once the row has taken it, as Enter in the grid's editor does.
    cxGrid2Level1NotasFat->OnValidate = [this](Grid&, const GridCell& cell, QVariant&, QString& erro) {
        if (!erro.isEmpty()) return;
        const QString f = cxGrid2Level1NotasFat->Columns()[cell.Column].FieldName;
        const bool doMotivo = rdbNovoFaturamento->isChecked() ? f == QLatin1String("SEQUENCIAL_PEDIDO_DESTINO")
                                                               : f == QLatin1String("ID_RECEPCAO_PRODUTO");
        if (!doMotivo) return;
        // Still the old destination at this point. If the row goes from order 10 to 20, the 10 is
        // needed after the post to undo what was sent there.
        destinoAnteriorGrade_ = campo("SEQUENCIAL_PEDIDO_DESTINO");
        edicaoPendente_ = true;
    };
    if (vQ_NFeSelecionada) {
        // The caller's own AfterPost is kept and called first, so its work on the dataset goes on
        // while the dialog is open. FormDestroy puts it back.
        afterPostPainel_ = vQ_NFeSelecionada->AfterPost;
        vQ_NFeSelecionada->AfterPost = [this](platform::db::DataSet& d) {
            if (afterPostPainel_) afterPostPainel_(d);
            if (!edicaoPendente_) return;
            // Cleared before the checks because they may post the row again through grava, which
            // would come back into this handler and start them a second time.
            edicaoPendente_ = false;
            cxGrid2Level1NotasFatEditKeyDown();
        };
    }
    // Qt emits `clicked` for the user's action but not for setChecked, so the handlers can switch
    // the buttons back in code without calling each other.
    connect(rdbDesistenciaVenda, &QRadioButton::clicked, this, [this] { Dispatch(this, [this] { rdbDesistenciaVendaClick(rdbDesistenciaVenda); }); });
    connect(rdbNovoFaturamento, &QRadioButton::clicked, this, [this] { Dispatch(this, [this] { rdbNovoFaturamentoClick(rdbNovoFaturamento); }); });
    edtRecepcaoFisica->OnExit = [this](QObject* s) { edtRecepcaoFisicaExit(s); };
    edtPedidoDestino->OnExit = [this](QObject* s) { edtPedidoDestinoExit(s); };
    spBtnPesquisaRecepFisica->OnClick = [this](QObject* s) { spBtnPesquisaRecepFisicaClick(s); };
    spBtnPesquisaPedidoDestino->OnClick = [this](QObject* s) { spBtnPesquisaPedidoDestinoClick(s); };
    btnTranferenciaExpedicao->OnClick = [this](QObject* s) { btnTranferenciaExpedicaoClick(s); };
    edtRecepcaoFisica->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers m) { edtRecepcaoFisicaKeyDown(s, key, m); };
    edtPedidoDestino->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers m) { edtPedidoDestinoKeyDown(s, key, m); };
    // The close is allowed only if the transfers could be undone or there was nothing to undo.
    OnCloseQuery = [this](QObject*, bool& podeFechar) { podeFechar = desfazerTransferencias(); };
    dtsDocumentosComLeitor->OnDataChange = [this](QObject*) { dtsDocumentosComLeitorDataChange(); };
}

bool TCancelamentoNota::notasAbertas() const { return vQ_NFeSelecionada && vQ_NFeSelecionada->Active(); }

// Reads the current row, so the result depends on where the cursor stands. The dataset is not
// tested here: callers must know that it is there.
QVariant TCancelamentoNota::campo(const char* nome) const {
    return vQ_NFeSelecionada->FieldByName(QString::fromLatin1(nome)).Value();
}

// Writes one field and posts the row at once. A row already being edited is posted with its other
// pending values too, and the post runs the AfterPost chain set up in the constructor.
void TCancelamentoNota::grava(const char* nome, const QVariant& valor) {
    auto* q = vQ_NFeSelecionada;
    if (q->State() == platform::db::DataSetState::Browse) q->Edit();
    q->FieldByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Post();
}

// Narrows the notes to those with at least one scanner item, or lifts that again. The function is
// set before the filter goes on and removed after it goes off, so the dataset is never filtered
// without one.
void TCancelamentoNota::filtraNotas(bool on) {
    if (!notasAbertas()) return;
    if (on) {
        vQ_NFeSelecionada->OnFilterRecord = [](platform::db::DataSet& d) {
            return d.FieldByName(QStringLiteral("QTD_ITENS_LEITOR")).AsFloat() >= 1;
        };
        vQ_NFeSelecionada->SetFiltered(true);
    } else {
        vQ_NFeSelecionada->SetFiltered(false);
        vQ_NFeSelecionada->OnFilterRecord = nullptr;
    }
}

// --- opening ---------------------------------------------------------------------------------

void TCancelamentoNota::FormShow(QObject* sender) {
    // The order below matters. The notes are counted before the filter goes on, the parameters use
    // that count to choose the panels, configurarMotivo works from the parameters, and
    // configurarTransferencia comes last because it reads whether the documents grid ended up
    // hidden.
    TF_Single_Form5::FormShow(sender);
    oldPedido = newPedido = 0;
    recepcaoVista_.clear();
    edtRecepcaoFisica->clear();
    edtPedidoDestino->clear();
    ckbRealizaTransferencia->setChecked(false);
    contarDocumentosComLeitor();
    verificarItensLeitor();
    carregarParametrosCancelamento();
    configurarMotivo();
    filtraNotas(true);
    configurarTransferencia();
}

void TCancelamentoNota::verificarItensLeitor() {
    // Counted with the documents (contarDocumentosComLeitor): one pass over the selection.
    vExistePedidoItensLeitor = vQtdNfeSelecComLeitor > 0;
}

void TCancelamentoNota::contarDocumentosComLeitor() {
    // Does two jobs in one pass: it empties the reception and the destination of the notes, so no
    // answer from an earlier opening remains, and counts those with scanner items. It runs
    // unfiltered, so notes without such items are emptied as well.
    vQtdNfeSelecComLeitor = 0;
    if (!notasAbertas()) return;
    auto& q = *vQ_NFeSelecionada;
    // The field references are taken once and follow the cursor, which spares a lookup by name for
    // each row.
    auto& recepcao = q.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    auto& destino = q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"));
    const auto& leitor = q.FieldByName(QStringLiteral("QTD_ITENS_LEITOR"));
    const platform::db::ControlsOff quieto(q);
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        recepcao.SetValue(QVariant());
        destino.SetValue(QVariant());
        q.Post();
        if (leitor.AsFloat() > 0) ++vQtdNfeSelecComLeitor;
    }
    q.First();
}

void TCancelamentoNota::carregarParametrosCancelamento() {
    // Without the selection nothing but the justification is asked.
    vNotaFaturamento = notasAbertas() && abaRomaneioVisivel();
    // Both start as false, so a closed or empty selection, or a company without a parameter row,
    // asks for no reception.
    vExigeRecepcaoFisicaDesistencia = vRecepcaoAutomatica = false;
    if (notasAbertas() && !vQ_NFeSelecionada->IsEmpty()) {
        Sql s(QString::fromUtf8(Q_ParametrosCancelamento_SQL));
        auto& q = s.Bind("codigo_empresa", campo("CODIGO_EMPRESA")).Open();
        if (!q.IsEmpty()) {
            vExigeRecepcaoFisicaDesistencia = q.FieldByName(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO")).AsInteger() == 1;
            vRecepcaoAutomatica = q.FieldByName(QStringLiteral("REALIZA_RECEPCAO_AUTO")).AsInteger() == 1;
        }
    }
    const bool ativo = vNotaFaturamento && notasAbertas();
    // First choice of panels: the reason appears if some note has scanner items, the single fields
    // serve one note, and the grid serves several when the company demands a reception.
    // configurarMotivo may change the reception panel and the grid afterwards.
    pnlMotivoCancelamento->setVisible(ativo && vQtdNfeSelecComLeitor > 0);
    pnlRecepcaoFisica->setVisible(ativo && vExigeRecepcaoFisicaDesistencia && umaNota());
    pnlRecepcaoFisica->setEnabled(true);
    pnlPedidoDestino->setVisible(ativo && umaNota());
    pnlDocumentosItensLeitor->setVisible(ativo && vExigeRecepcaoFisicaDesistencia && variasNotas());
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // window around it is not on screen yet, and the dialog would then take several notes for one.
    vVariosDocumentosComLeitor = !pnlDocumentosItensLeitor->isHidden();
}

void TCancelamentoNota::configurarMotivo() {
    // All four start disabled and the branches below open what the reason needs. Leaving early
    // therefore means that nothing can be typed or searched.
    for (QWidget* w : std::initializer_list<QWidget*>{edtRecepcaoFisica, edtPedidoDestino, spBtnPesquisaRecepFisica, spBtnPesquisaPedidoDestino})
        w->setEnabled(false);
    if (!vNotaFaturamento || !vExistePedidoItensLeitor) return;
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    if (umaNota()) {
        // Giving up the sale needs a reception and no destination, so an order typed earlier is
        // dropped together with its transfer mark. The reception can be filled in only if the
        // company demands one.
        if (desistencia) {
            if (!edtPedidoDestino->text().isEmpty()) {
                edtPedidoDestino->clear();
                ckbRealizaTransferencia->setChecked(false);
            }
            pnlRecepcaoFisica->setVisible(true);
            edtRecepcaoFisica->setEnabled(vExigeRecepcaoFisicaDesistencia);
            spBtnPesquisaRecepFisica->setEnabled(vExigeRecepcaoFisicaDesistencia);
        } else {
            // The opposite case: a reception typed under the other reason is dropped, and the
            // destination opens.
            edtRecepcaoFisica->clear();
            edtPedidoDestino->setEnabled(true);
            spBtnPesquisaPedidoDestino->setEnabled(true);
        }
    } else if (variasNotas()) {
        // For a given-up sale the grid is hidden only if a reception is neither demanded nor
        // automatic. With automatic reception it stays, but the next lines make the reception
        // column read-only. For new billing it is shown.
        pnlDocumentosItensLeitor->setVisible(!(desistencia && !vExigeRecepcaoFisicaDesistencia && !vRecepcaoAutomatica));
        const int recepcao = cxGrid2Level1NotasFat->ColumnIndex(QStringLiteral("ID_RECEPCAO_PRODUTO"));
        cxGrid2Level1NotasFat->SetColumnVisible(recepcao, desistencia);
        cxGrid2Level1NotasFat->SetColumnEditing(recepcao, desistencia && !vRecepcaoAutomatica);
        cxGrid2Level1NotasFat->SetColumnVisible(cxGrid2Level1NotasFat->ColumnIndex(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")), !desistencia);
        // The grid may come or go with the reason: the panel then reads each note's row, not the
        // single fields.
        vVariosDocumentosComLeitor = !pnlDocumentosItensLeitor->isHidden();
    }
}

// Shows the transfer controls for new billing alone, and in one place: the button and the tick box
// for a single note, or the two grid columns when the grid is there. It must run after
// configurarMotivo, which may show or hide that grid.
void TCancelamentoNota::configurarTransferencia() {
    const bool grade = !pnlDocumentosItensLeitor->isHidden();
    const bool novo = rdbNovoFaturamento->isChecked();
    btnTranferenciaExpedicao->setVisible(!grade && novo);
    pnlRealizouTransferencia->setVisible(!grade && novo);
    cxGrid2Level1NotasFat->SetColumnVisible(cxGrid2Level1NotasFat->ColumnIndex(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")), grade && novo);
    cxGrid2Level1NotasFat->SetColumnVisible(cxGrid2Level1NotasFat->ColumnIndex(QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO")), grade && novo);
    ajustarAltura();
}

// Without the documents grid the dialog asks only a few fields: it takes the height they need,
// so no empty band stands between them and the buttons; with the grid it has room for its rows.
void TCancelamentoNota::ajustarAltura() {
    QLayout* l = Panel_Client->layout();
    if (!l) return;
    // Brings the layout up to date first; otherwise the size hint could still count panels that
    // were shown or hidden a moment ago.
    l->activate();
    // The bars above and below keep their heights; the client panel takes what is left.
    const int resto = height() - Panel_Client->height();
    // With a window of 560 and a client panel of 480, the bars take 80. If the fields need 300,
    // the window becomes 380. With the grid it is 560, or more if the minimum of the layout asks
    // for it.
    const int altura = pnlDocumentosItensLeitor->isHidden() ? resto + l->sizeHint().height() : 560;
    resize(width(), std::max(altura, resto + l->minimumSize().height()));
}

// --- reasons, reception and destination ------------------------------------------------------

void TCancelamentoNota::rdbNovoFaturamentoClick(QObject*) {
    rdbNovoFaturamento->setChecked(true);
    configurarMotivo();
    configurarTransferencia();
}

void TCancelamentoNota::rdbDesistenciaVendaClick(QObject*) {
    rdbDesistenciaVenda->setChecked(true);
    // The undo comes before configurarMotivo, because that method disables the destination edit
    // and desfazerTransferencias tests whether it is enabled. If the undo fails, the reason goes
    // back to new billing and the fields stay as they were.
    if (!desfazerTransferencias()) {
        rdbNovoFaturamento->setChecked(true);
        return;
    }
    configurarMotivo();
    configurarTransferencia();
}

void TCancelamentoNota::ValidarRecepcaoFisica() {
    if (!notasAbertas()) return;
    // The single edit wins when it is in use and filled; otherwise the number comes from the
    // current row.
    const int recepcao = !vVariosDocumentosComLeitor && !edtRecepcaoFisica->text().trimmed().isEmpty()
                             ? numeroDe(edtRecepcaoFisica->text())
                             : campo("ID_RECEPCAO_PRODUTO").toInt();
    // No reception is not an error at this stage. confirma is what refuses a missing one, so the
    // user can leave the field empty and come back.
    if (recepcao == 0) return;
    // Looks for the reception together with the company and the note, so a number that belongs to
    // another note finds nothing. One match is enough to pass.
    const long long achadas = Sql(QString::fromUtf8(Q_ValidaRecepcaoFisica_SQL))
                                  .Bind("id_recepcao_produto", recepcao)
                                  .Bind("codigo_empresa", campo("CODIGO_EMPRESA"))
                                  .Bind("sequencial_nota", campo("SEQUENCIAL_NOTA"))
                                  .Value()
                                  .toLongLong();
    if (achadas > 0) return;
    // With several notes the message names the document, since the user could not tell which row
    // is meant. With one note the focus goes back to the edit instead.
    if (vVariosDocumentosComLeitor)
        aviso(QStringLiteral("Documento Nº ") + vQ_NFeSelecionada->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
              QStringLiteral(", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"));
    aviso(QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"),
          edtRecepcaoFisica);
}

void TCancelamentoNota::ValidaPedidoDestino() {
    if (!notasAbertas()) return;
    // Same choice of source as in ValidarRecepcaoFisica: the edit for a single note, the current
    // row otherwise, and 0 ends the check.
    const bool daEdicao = !vVariosDocumentosComLeitor && !edtPedidoDestino->text().trimmed().isEmpty();
    const int pedido = daEdicao ? numeroDe(edtPedidoDestino->text()) : campo("SEQUENCIAL_PEDIDO_DESTINO").toInt();
    if (pedido == 0) return;
    // Once the transfer is finished the order is not checked again, since the tests below refuse
    // an order that already has boxes shipped.
    if (rdbNovoFaturamento->isChecked() &&
        ((!pnlRealizouTransferencia->isHidden() && ckbRealizaTransferencia->isChecked()) ||
         (!pnlDocumentosItensLeitor->isHidden() && campo("FINALIZADA_TRANFERENCIA_PEDIDO").toDouble() > 0)))
        return;
    Sql s(QString::fromUtf8(Q_ValidaPedidoDestino_SQL));
    auto& q = s.Bind("sequencial_pedido", pedido).Bind("codigo_empresa", campo("CODIGO_EMPRESA")).Open();
    // aviso does not return, so the fields read below belong to a row that exists.
    if (q.IsEmpty())
        aviso(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não "
                             "está na situação de Aprovado! Por favor, verifique!"));
    const bool expedido = q.FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() == 1;
    QString recusa;
    // An order is refused if it is shipped and has boxes, and the boxes of others are tested
    // first, so with both kinds present the user reads the message about the shipped load. Shipped
    // but without boxes, it passes.
    if (expedido && q.FieldByName(QStringLiteral("CAIXAS_OUTROS")).AsInteger() > 0)
        recusa = QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!");
    else if (expedido && q.FieldByName(QStringLiteral("CAIXAS_PROPRIAS")).AsInteger() > 0)
        recusa = QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!");
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, MsgDlgType::mtWarning, mbOK);
        // The refused order is removed from where it was entered, the edit or the row, so it
        // cannot be confirmed later by mistake. This has to happen before the abort, which ends
        // the method.
        if (!edtPedidoDestino->isHidden() && edtPedidoDestino->isEnabled() && !edtPedidoDestino->text().isEmpty()) {
            edtPedidoDestino->clear();
            ckbRealizaTransferencia->setChecked(false);
        } else {
            grava("SEQUENCIAL_PEDIDO_DESTINO", QVariant());
        }
        rtl::Abort();
    }
    // Kinds 1 and 2 both warn and stop the action. Unlike in the refusals above, the destination
    // stays filled in, because the goods can still be moved by hand.
    const int tipo = Sql(QString::fromUtf8(Q_SimilarComposicaoDestino_SQL)).Bind("sequencial_pedido", pedido).Value().toInt();
    if (tipo == 1)
        aviso(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                             "transferência de produtos Expedidos manualmente!"));
    if (tipo == 2)
        aviso(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                             "transferência de produtos Expedidos manualmente! "));
}

// Answers whether the destination may replace the old one, and shows its own message when it may
// not. It returns false rather than aborting, so edtPedidoDestinoExit can go back to the former
// order.
bool TCancelamentoNota::ValidaPedido(qint64 vOrigem, qint64 vDestino, qint64 vOldDestino) {
    if (vDestino == vOrigem) {
        MessageDlg(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // An unchanged destination is not queried: boxes already sent there by this dialog would make
    // it look shipped. An order that the query does not find passes here; ValidaPedidoDestino is
    // the one that refuses it.
    if (vDestino != vOldDestino) {
        Sql s(QString::fromUtf8(Q_ValidaPedidoDestino_SQL));
        auto& q = s.Bind("sequencial_pedido", vDestino).Bind("codigo_empresa", campo("CODIGO_EMPRESA")).Open();
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("CAIXAS_PROPRIAS")).AsInteger() > 0) {
            MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!"),
                       MsgDlgType::mtWarning, mbOK);
            return false;
        }
    }
    return true;
}

void TCancelamentoNota::edtRecepcaoFisicaExit(QObject*) { ValidarRecepcaoFisica(); }

void TCancelamentoNota::edtPedidoDestinoExit(QObject*) {
    // May abort, and then the lines below do not run and oldPedido keeps its value.
    ValidaPedidoDestino();
    newPedido = numeroDe(edtPedidoDestino->text());
    const qint64 origem = campo("SEQUENCIAL_PEDIDO").toLongLong();
    if (newPedido > 0 && !ValidaPedido(origem, newPedido, oldPedido)) newPedido = oldPedido;
    // A change of destination takes back what went to the former order. With 10 before and 20
    // typed, a successful undo leaves 20 and an open transfer; a failed one puts 10 back in the
    // edit, so the screen still shows where the boxes are.
    if (oldPedido > 0 && oldPedido != newPedido) {
        if (!desfazerTransferencias()) {
            edtPedidoDestino->setText(QString::number(oldPedido));
            newPedido = oldPedido;
        } else {
            // The boxes went back to the note's order: the transfer to the new one is still to do.
            ckbRealizaTransferencia->setChecked(false);
        }
    }
    oldPedido = newPedido;
}

// --- transfers and their undo ----------------------------------------------------------------

bool TCancelamentoNota::transfere(qint64 origem, qint64 destino) {
    // With no function installed the result is false, which the callers treat as a transfer that
    // is not finished.
    const auto& t = TransferenciaExpedicao().transferir;
    return t && t(this, origem, destino);
}

bool TCancelamentoNota::desfazTransferencia(qint64 origem, qint64 destino) {
    // No installed function counts as a failed undo here, so a destination that needs undoing
    // keeps the dialog from closing.
    const auto& t = TransferenciaExpedicao().desfazer;
    return t && t(this, origem, destino);
}

// Undoes the transfer of one pair of orders and returns true when there is nothing to do. The
// parameters come as destination and origin, the reverse of desfazTransferencia, so take care when
// changing a call.
bool TCancelamentoNota::desfazerTransferenciaPedido(qint64 destino, qint64 origem) {
    if (!vNotaFaturamento || !notasAbertas() || vConfirma || destino <= 0 || origem <= 0) return true;
    return desfazTransferencia(origem, destino);
}

bool TCancelamentoNota::desfazerTransferencias() {
    // After a confirmation the transfers must stand, so the close goes through without touching
    // them.
    if (!vNotaFaturamento || !notasAbertas() || vConfirma) return true;
    // Single note: vPedidoDestino holds the order read when the transfer button was pressed or the
    // data was last collected, not the text now in the edit. That lets a change of destination
    // still undo the former one.
    if (!pnlPedidoDestino->isHidden() && edtPedidoDestino->isEnabled() && vPedidoDestino > 0)
        return desfazTransferencia(campo("SEQUENCIAL_PEDIDO").toLongLong(), vPedidoDestino);
    if (pnlDocumentosItensLeitor->isHidden()) return true;
    bool ok = true;
    // The loop moves the cursor, so the user's row is remembered and restored, also when the loop
    // stops early.
    const platform::db::Bookmark volta = vQ_NFeSelecionada->GetBookmark();
    const platform::db::ControlsOff quieto(*vQ_NFeSelecionada);
    // Stops at the first undo that fails. Rows already taken back keep their mark at 0, so the
    // grid shows how far it got.
    for (vQ_NFeSelecionada->First(); ok && !vQ_NFeSelecionada->Eof(); vQ_NFeSelecionada->Next()) {
        const qint64 destino = campo("SEQUENCIAL_PEDIDO_DESTINO").toLongLong();
        if (!rdbNovoFaturamento->isChecked() || destino <= 0) continue;
        ok = desfazTransferencia(campo("SEQUENCIAL_PEDIDO").toLongLong(), destino);
        if (ok) grava("FINALIZADA_TRANFERENCIA_PEDIDO", 0);
    }
    if (vQ_NFeSelecionada->BookmarkValid(volta)) vQ_NFeSelecionada->GotoBookmark(volta);
    return ok;
}

void TCancelamentoNota::btnTranferenciaExpedicaoClick(QObject*) {
    // Reads the edit into vPedidoDestino first, since that member may still hold an earlier
    // number.
    atualizarDadosCancelamento();
    if (vPedidoDestino <= 0 || !notasAbertas()) return;
    const bool finalizada = transfere(campo("SEQUENCIAL_PEDIDO").toDouble(), vPedidoDestino);
    ckbRealizaTransferencia->setChecked(finalizada);
    // Remembered even if the transfer is incomplete: part of the boxes may already have moved, and
    // a later change of destination must then undo them.
    oldPedido = vPedidoDestino;
    if (ckbRealizaTransferencia->isChecked())
        MessageDlg(QStringLiteral("Transferência Concluída"), MsgDlgType::mtInformation, mbOK);
    else
        MessageDlg(kRestaramItens, MsgDlgType::mtWarning, mbOK);
}

void TCancelamentoNota::pesquisaGrade(const char* sql, const char* nome, bool daNota) {
    // Only the parameters the text has: the destination orders are the company's, not the note's.
    std::vector<std::pair<const char*, QVariant>> params{{"codigo_empresa", campo("CODIGO_EMPRESA")}};
    if (daNota) params.emplace_back("sequencial_nota", campo("SEQUENCIAL_NOTA"));
    const QVariant escolha = velmo::PesquisaPalavras5(sql, params, 1, 1, 3);
    // A search closed without a choice leaves the row as it was.
    if (!escolha.isNull() && !escolha.toString().isEmpty()) grava(nome, escolha);
}

void TCancelamentoNota::cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick() {
    pesquisaGrade(SQLRecepcaoFisica_SQL, "ID_RECEPCAO_PRODUTO", true);
}
void TCancelamentoNota::cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick() {
    pesquisaGrade(SQLPedidoDestino_SQL, "SEQUENCIAL_PEDIDO_DESTINO", false);
}

void TCancelamentoNota::cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick() {
    // Taken from the row, not from the edit, because in the grid each note has its own
    // destination.
    vPedidoDestino = rdbNovoFaturamento->isChecked() ? campo("SEQUENCIAL_PEDIDO_DESTINO").toInt() : 0;
    if (vPedidoDestino <= 0) return;
    const bool finalizada = transfere(campo("SEQUENCIAL_PEDIDO").toDouble(), vPedidoDestino);
    if (finalizada) MessageDlg(QStringLiteral("Transferência Concluída"), MsgDlgType::mtInformation, mbOK);
    // The mark goes into the row as 1 or 0, and validarTransferenciaConcluida reads it there when
    // the user confirms. An incomplete transfer resets an earlier 1.
    grava("FINALIZADA_TRANFERENCIA_PEDIDO", finalizada ? 1 : 0);
}

// Checks a value typed into the grid after the row has taken it. It is called from the AfterPost
// handler, and the remembered destination is used once and then emptied.
void TCancelamentoNota::cxGrid2Level1NotasFatEditKeyDown() {
    if (rdbNovoFaturamento->isChecked()) {
        const qint64 anterior = destinoAnteriorGrade_.toLongLong();
        destinoAnteriorGrade_ = QVariant();
        // If the destination went from 10 to 20, the transfer to 10 is undone first. When that
        // fails, 10 is written back, so the row still names the order that holds the boxes.
        if (anterior > 0 && anterior != campo("SEQUENCIAL_PEDIDO_DESTINO").toLongLong() &&
            !desfazerTransferenciaPedido(anterior, campo("SEQUENCIAL_PEDIDO").toLongLong()))
            grava("SEQUENCIAL_PEDIDO_DESTINO", anterior);
        ValidaPedidoDestino();
    } else {
        // Called for its effect alone: it records this row as seen, so the data-change handler
        // does not check the same reception again.
        recepcaoVistaAgora();
        ValidarRecepcaoFisica();
    }
    // Moves on to the next note, as Enter in the editor would. A check that aborts never gets
    // here, so the cursor stays on the refused row.
    vQ_NFeSelecionada->Next();
}

bool TCancelamentoNota::recepcaoVistaAgora() {
    // Joins row number, reception and edit, for example "3|451|" for row 3 with reception 451 and
    // an empty edit. Only the last combination is kept, so coming back to a row after visiting
    // another checks it again.
    const QString vista = QString::number(vQ_NFeSelecionada->RecNo()) + u'|' + campo("ID_RECEPCAO_PRODUTO").toString() + u'|' +
                          edtRecepcaoFisica->text();
    if (vista == recepcaoVista_) return false;
    recepcaoVista_ = vista;
    return true;
}

void TCancelamentoNota::dtsDocumentosComLeitorDataChange() {
    // A value typed into the grid is checked once, by its Enter; the same row with the same
    // reception (a click into it, a post) is not checked again.
    if (edicaoPendente_ || !notasAbertas() || !rdbDesistenciaVenda->isChecked()) return;
    // The row is recorded before the check. If the check aborts, the same message does not return
    // with the next data change on that row.
    if (recepcaoVistaAgora()) ValidarRecepcaoFisica();
}

// F3 searches only while the field's search button is enabled.
void TCancelamentoNota::edtRecepcaoFisicaKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F3) return;
    // The key is taken even when the search is disabled, so F3 does nothing else in this field.
    key = 0;
    if (spBtnPesquisaRecepFisica->isEnabled()) spBtnPesquisaRecepFisicaClick(spBtnPesquisaRecepFisica);
}

void TCancelamentoNota::edtPedidoDestinoKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F3) return;
    key = 0;
    if (spBtnPesquisaPedidoDestino->isEnabled()) spBtnPesquisaPedidoDestinoClick(spBtnPesquisaPedidoDestino);
}

void TCancelamentoNota::spBtnPesquisaRecepFisicaClick(QObject*) {
    if (isVisible()) edtRecepcaoFisica->setFocus();
    const QVariant escolha = velmo::PesquisaPalavras5(
        SQLRecepcaoFisica_SQL, {{"codigo_empresa", campo("CODIGO_EMPRESA")}, {"sequencial_nota", campo("SEQUENCIAL_NOTA")}}, 1, 1, 3);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    edtRecepcaoFisica->setText(escolha.toString());
    // Setting the text does not count as leaving the field, so the checks of the exit are called
    // by hand.
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TCancelamentoNota::spBtnPesquisaPedidoDestinoClick(QObject*) {
    if (isVisible()) edtPedidoDestino->setFocus();
    const QVariant escolha = velmo::PesquisaPalavras5(SQLPedidoDestino_SQL, {{"codigo_empresa", campo("CODIGO_EMPRESA")}}, 1, 2, 3);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    edtPedidoDestino->setText(escolha.toString());
    // Runs the same path as a typed order, including the undo of a transfer to the former one.
    edtPedidoDestinoExit(edtPedidoDestino);
}

// --- OK, close and destruction ---------------------------------------------------------------

void TCancelamentoNota::validaJustificativa(const QString& justificativa) {
    // Lengths from 15 to 255 are accepted, both ends included.
    if (justificativa.length() < 15) {
        MessageDlg(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    // The authority takes at most 255 characters: a longer text would be refused there, after the
    // note was already marked in processing.
    if (justificativa.length() > 255) {
        MessageDlg(QStringLiteral("A justificativa deve conter no máximo 255 caracteres! O texto informado tem %1.")
                       .arg(justificativa.length()),
                   MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
}

void TCancelamentoNota::atualizarDadosCancelamento() {
    // When the dialog takes the reason only with its panel on screen, a hidden panel means that no
    // reason was asked. The result is then "N" with both numbers at 0, whatever the radio buttons
    // hold.
    const bool comMotivo = !motivoSoComPainel_ || !pnlMotivoCancelamento->isHidden();
    const bool desistencia = comMotivo && rdbDesistenciaVenda->isChecked();
    // Each reason delivers its own number and zeroes the other. With the sale given up and 451 in
    // the reception edit, the result is "D", 451 and no destination; with new billing it is "N", 0
    // and the order typed.
    vMotivoCancelamento = desistencia ? QStringLiteral("D") : QStringLiteral("N");
    vRecepcaoFisica = desistencia ? numeroDe(edtRecepcaoFisica->text()) : 0;
    vPedidoDestino = comMotivo && rdbNovoFaturamento->isChecked() ? numeroDe(edtPedidoDestino->text()) : 0;
}

bool TCancelamentoNota::validarTransferenciaConcluida() {
    // For a single note the tick box is the whole answer, since only code sets it, from the result
    // of the transfer.
    if (!pnlRealizouTransferencia->isHidden()) return ckbRealizaTransferencia->isChecked();
    if (!pnlDocumentosItensLeitor->isHidden() && rdbNovoFaturamento->isChecked()) {
        try {
            const platform::db::Bookmark volta = vQ_NFeSelecionada->GetBookmark();
            bool todas = true;
            const platform::db::ControlsOff quieto(*vQ_NFeSelecionada);
            for (vQ_NFeSelecionada->First(); !vQ_NFeSelecionada->Eof(); vQ_NFeSelecionada->Next())
                if (campo("FINALIZADA_TRANFERENCIA_PEDIDO").toInt() != 1) todas = false;
            if (vQ_NFeSelecionada->BookmarkValid(volta)) vQ_NFeSelecionada->GotoBookmark(volta);
            return todas;
        } catch (const std::exception&) {
            // Notes that could not be read count as not transferred, so an error here blocks the
            // confirmation instead of letting it through.
            return false;
        }
    }
    // Neither transfer control is in use, so there is nothing to wait for.
    return true;
}

void TCancelamentoNota::confirma() {
    // The text is checked first because it is required for any note, with or without a reason.
    validaJustificativa(MemoJustificativaCancelamento->Text());
    if (vNotaFaturamento) {
        if (!rdbDesistenciaVenda->isChecked() && !rdbNovoFaturamento->isChecked())
            aviso(QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"));
        if (!pnlDocumentosItensLeitor->isHidden()) {
            // The place is restored only when all rows pass. A refusal aborts inside the loop and
            // leaves the cursor on the row it names.
            const platform::db::Bookmark volta = vQ_NFeSelecionada->GetBookmark();
            auto& q = *vQ_NFeSelecionada;
            const auto& documento = q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"));
            const auto& recepcao = q.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
            const auto& destino = q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"));
            // The reason is the same for all the notes, so what has to be filled in is settled
            // once before the loop. A given-up sale needs a reception only if the company demands
            // it; new billing needs a destination in any case.
            const bool pedeRecepcao = rdbDesistenciaVenda->isChecked() && vExigeRecepcaoFisicaDesistencia;
            const bool pedeDestino = rdbNovoFaturamento->isChecked();
            const platform::db::ControlsOff quieto(q);
            for (q.First(); !q.Eof(); q.Next()) {
                if (pedeRecepcao && recepcao.Value().toDouble() <= 0)
                    aviso(QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                                         "encerrada para Documento Nº ") +
                          documento.AsString() + QStringLiteral(",\r e a mesma se encontra sem preenchimento! Por favor, verifique!"));
                if (pedeDestino && destino.Value().toDouble() <= 0)
                    aviso(QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino "
                                         "para Documento Nº ") +
                          documento.AsString() + QStringLiteral(",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
            }
            if (vQ_NFeSelecionada->BookmarkValid(volta)) vQ_NFeSelecionada->GotoBookmark(volta);
        } else {
            if (rdbDesistenciaVenda->isChecked() && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia &&
                edtRecepcaoFisica->text().trimmed().isEmpty())
                aviso(QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                                     "encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                      edtRecepcaoFisica);
            if (rdbNovoFaturamento->isChecked() && edtPedidoDestino->text().trimmed().isEmpty())
                aviso(QStringLiteral("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o "
                                     "mesmo se encontra sem preenchimento! Por favor, verifique!"),
                      edtPedidoDestino);
        }
        if (!validarTransferenciaConcluida())
            aviso(QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
                                 "serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                                 "Expedição."));
    }
    // Lifted only now, because the loops above are meant for the notes with scanner items. From
    // here on the caller sees its whole selection again.
    filtraNotas(false);
    antesDeEntregar();
    // Companies that use NF-e get no print request: `imprime` is set to 0 after antesDeEntregar
    // has run and before the data is handed over.
    if (vQ_ParametrosVendas && vQ_ParametrosVendas->Active() && !vQ_ParametrosVendas->IsEmpty() &&
        vQ_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() == 1)
        imprime = 0;
    atualizarDadosCancelamento();
    entregaDados(true);
    // Must be set before Close, whose query handler would otherwise undo the transfers just
    // confirmed. It comes after entregaDados, so an exception there leaves the dialog unconfirmed.
    vConfirma = true;
    Close();
}

void TCancelamentoNota::sai() {
    // Leaves without confirming. The data is handed over with that flag, and Close then runs the
    // query handler, which takes back the transfers and can refuse to close.
    atualizarDadosCancelamento();
    entregaDados(false);
    filtraNotas(false);
    Close();
}

void TCancelamentoNota::FormDestroy(QObject* sender) {
    TF_Single_Form5::FormDestroy(sender);
    // The handler set in the constructor captures this dialog, while the dataset belongs to the
    // caller and may live on. Left in place, the next post would run code of a destroyed object.
    if (vQ_NFeSelecionada) vQ_NFeSelecionada->AfterPost = afterPostPainel_;
    filtraNotas(false);
}

// --- the document-server panel's dialog -------------------------------------------------------

TF_eDocCancelamento::TF_eDocCancelamento(Form* AOwner, TF_eDoc& painel)
    : TCancelamentoNota(AOwner, painel.Q_NFeSelecionada, painel.Q_ParametrosVendas), painel_(painel) {
    setObjectName(QStringLiteral("F_eDocCancelamento"));
    B_Sair->setText(QStringLiteral("&OK"));
    B_Sair->setToolTip(QStringLiteral("Confirma os dados"));
    AddTranslation(QStringLiteral("B_Sair"), QStringLiteral("Caption"), {QStringLiteral("&OK"), QStringLiteral("&OK"), QStringLiteral("&OK")});
    AddTranslation(QStringLiteral("B_Sair"), QStringLiteral("Hint"),
                   {QStringLiteral("Confirma os dados"), QStringLiteral("Confirma los datos"), QStringLiteral("Confirm the data")});
    // The inherited exit button becomes OK here, and the added SpeedButton3 becomes the exit. The
    // handlers are therefore crossed: SpeedButton3Click confirms and B_SairClick leaves. Keep the
    // pairs as they are when renaming.
    B_Sair->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton3 = ToolBar1->AddButton(QStringLiteral("SpeedButton3"), QStringLiteral("&Sair"), QStringLiteral("Fecha a tela"));
    SpeedButton3->OnClick = [this](QObject* s) { B_SairClick(s); };
}

void TF_eDocCancelamento::SpeedButton3Click(QObject*) { confirma(); }
void TF_eDocCancelamento::B_SairClick(QObject*) { sai(); }

bool TF_eDocCancelamento::abaRomaneioVisivel() const { return painel_.TabSheetRomaneio->TabVisible(); }

void TF_eDocCancelamento::entregaDados(bool confirmado) {
    // An unconfirmed exit passes 0 for printing, but still hands over the text, the reason and the
    // numbers, so the panel must look at the last argument before using them.
    painel_.dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, confirmado ? imprime : 0, vRecepcaoFisica,
                              vPedidoDestino, confirmado);
}

}  // namespace edoc
