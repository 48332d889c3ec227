#include "invoicing/U_eDocNFeCancelamento.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "invoicing/U_ExportacaoProdutosExpedidos.h"
#include "invoicing/U_ExportacaoProdutosExpedidos_SQL.h"
#include "invoicing/U_eDocNFeCancelamento_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::Sql;

GlobalForm<TF_eDocNFeCancelamento> F_eDocNFeCancelamento;

namespace cancelamento_nfe {

QString txt(const char* sql) { return QString::fromUtf8(sql); }

// The number an edit holds, 0 when it holds none.
int numeroDe(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

[[noreturn]] void aviso(const QString& texto, QWidget* foco = nullptr) {
    MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
    if (foco && foco->isVisible()) foco->setFocus();
    rtl::Abort();
}

const QString kRestaramItens = QStringLiteral(
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido "
    "de Destino! Por favor, clique novamente em \"Transferência Expedição\"");

}  // namespace cancelamento_nfe

using namespace cancelamento_nfe;

TF_eDocNFeCancelamento::TF_eDocNFeCancelamento(Form* AOwner, platform::db::DataSet* Q_NFeSelecionada,
                                               platform::db::DataSet* Q_ParametrosVendas, bool pTabRomaneioVisible,
                                               std::function<void(QObject*)> pProcedure)
    : TF_Single_Form5(AOwner),
      vQ_NFeSelecionada(Q_NFeSelecionada),
      vQ_ParametrosVendas(Q_ParametrosVendas),
      vTabRomaneioVisible(pTabRomaneioVisible),
      pProcedure_(std::move(pProcedure)) {
    setObjectName(QStringLiteral("F_eDocNFeCancelamento"));
    setWindowTitle(QStringLiteral("Cancelamento"));
    resize(620, 560);
    B_OK = ToolBar1->AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirma os dados"));
    B_Sair->setToolTip(QStringLiteral("Fecha a tela"));

    auto* v = new QVBoxLayout(Panel_Client);
    v->addWidget(new Label(Panel_Client, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa")));
    MemoJustificativaCancelamento = new Memo(Panel_Client, QStringLiteral("MemoJustificativaCancelamento"));
    MemoJustificativaCancelamento->setMaximumHeight(90);
    v->addWidget(MemoJustificativaCancelamento);

    pnlMotivo = new Panel(Panel_Client, QStringLiteral("pnlMotivo"));
    auto* hm = new QHBoxLayout(pnlMotivo);
    hm->addWidget(new Label(pnlMotivo, QStringLiteral("lblMotivo"), QStringLiteral("Motivo")));
    rdbDesistenciaVenda = new QRadioButton(QStringLiteral("Desistência da Venda"), pnlMotivo);
    rdbDesistenciaVenda->setObjectName(QStringLiteral("rdbDesistenciaVenda"));
    rdbDesistenciaVenda->setChecked(true);
    rdbNovoFaturamento = new QRadioButton(QStringLiteral("Novo Faturamento"), pnlMotivo);
    rdbNovoFaturamento->setObjectName(QStringLiteral("rdbNovoFaturamento"));
    hm->addWidget(rdbDesistenciaVenda);
    hm->addWidget(rdbNovoFaturamento);
    hm->addStretch(1);
    v->addWidget(pnlMotivo);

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
    pnlRecepcaoFisica = linha("pnlRecepcaoFisica", "Recepção Física", edtRecepcaoFisica, "edtRecepcaoFisica", btnRecepcaoFisica,
                              "btnRecepcaoFisica").first;
    auto [pd, hd] = linha("pnlPedidoDestino", "Pedido Destino", edtPedidoDestino, "edtPedidoDestino", btnPedidoDestino,
                          "btnPedidoDestino");
    pnlPedidoDestino = pd;
    btnTranferenciaExpedicao = new SpeedButton(pd, QStringLiteral("btnTranferenciaExpedicao"), QStringLiteral("Transferir Expedição"));
    btnTranferenciaExpedicao->setToolTip(QStringLiteral("Transferir Expedição do Pedido Origem para o Pedido Destino"));
    hd->addWidget(btnTranferenciaExpedicao);
    hd->addStretch(1);

    pnlDocumentosLeitor = new Panel(Panel_Client, QStringLiteral("pnlDocumentosLeitor"));
    auto* vg = new QVBoxLayout(pnlDocumentosLeitor);
    grbDocumentosLeitor = new GroupBox(pnlDocumentosLeitor, QStringLiteral("grbDocumentosLeitor"), QStringLiteral(" Documentos com Leitor "));
    auto* vgb = new QVBoxLayout(grbDocumentosLeitor);
    DS_NFeSelecionada = new DataSource(this, QStringLiteral("DS_NFeSelecionada"), vQ_NFeSelecionada);
    grdDocumentos = new Grid(grbDocumentosLeitor, QStringLiteral("grdDocumentos"), DS_NFeSelecionada);
    AddColumns(grdDocumentos, {
        {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 90},
        {.Caption = "Recepção Física", .FieldName = "ID_RECEPCAO_PRODUTO", .Width = 110, .Editing = true, .Decimals = 0,
         .OnButtonClick = [this](platform::ui::Grid& g, int) {
             // The button follows the column's editing (off with automatic reception).
             if (g.ColumnEditable(g.ColumnIndex(QStringLiteral("ID_RECEPCAO_PRODUTO")))) grdRecepcaoFisicaButtonClick();
         },
         .ButtonWidth = 22},
        {.Caption = "Pedido Destino", .FieldName = "SEQUENCIAL_PEDIDO_DESTINO", .Width = 110, .Editing = true, .Decimals = 0,
         .OnButtonClick = [this](platform::ui::Grid&, int) { grdPedidoDestinoButtonClick(); }, .ButtonWidth = 22},
        {.Caption = "Transferência Expedição", .FieldName = "FINALIZADA_TRANFERENCIA_PEDIDO", .Width = 140, .CheckBox = true},
        {.Caption = "", .FieldName = "BOTAO_TRANFERENCIA_PEDIDO", .Width = 40,
         .OnButtonClick = [this](platform::ui::Grid&, int) { grdTransferenciaButtonClick(); }, .ButtonCaption = QStringLiteral(">>")},
    });
    vgb->addWidget(grdDocumentos);
    vg->addWidget(grbDocumentosLeitor);
    v->addWidget(pnlDocumentosLeitor, 1);

    pnlRealizaTransferencia = new Panel(Panel_Client, QStringLiteral("pnlRealizaTransferencia"));
    auto* hr = new QHBoxLayout(pnlRealizaTransferencia);
    ckbRealizaTransferencia = new CheckBox(pnlRealizaTransferencia, QStringLiteral("ckbRealizaTransferencia"),
                                           QStringLiteral("Realizou Transferência dos Produtos Expedidos"));
    ckbRealizaTransferencia->setEnabled(false);
    hr->addWidget(ckbRealizaTransferencia);
    v->addWidget(pnlRealizaTransferencia);
    ckbReimprime = new CheckBox(Panel_Client, QStringLiteral("ckbReimprime"), QStringLiteral("Reimprimir a Nota Fiscal"));
    ckbReimprime->hide();
    v->addWidget(ckbReimprime);
    v->addStretch(0);

    // A value typed into the column of the current reason and accepted runs the row's checks
    // once the row has taken it, as Enter in the grid's editor does.
    grdDocumentos->OnValidate = [this](Grid&, const GridCell& cell, QVariant&, QString& erro) {
        if (!erro.isEmpty()) return;
        const QString f = grdDocumentos->Columns()[cell.Column].FieldName;
        const bool doMotivo = rdbNovoFaturamento->isChecked() ? f == QLatin1String("SEQUENCIAL_PEDIDO_DESTINO")
                                                               : f == QLatin1String("ID_RECEPCAO_PRODUTO");
        if (!doMotivo) return;
        destinoAnteriorGrade_ = campo("SEQUENCIAL_PEDIDO_DESTINO");
        edicaoPendente_ = true;
    };
    if (vQ_NFeSelecionada) {
        afterPostPainel_ = vQ_NFeSelecionada->AfterPost;
        vQ_NFeSelecionada->AfterPost = [this](platform::db::DataSet& d) {
            if (afterPostPainel_) afterPostPainel_(d);
            if (!edicaoPendente_) return;
            edicaoPendente_ = false;
            grdDocumentosEnter();
        };
    }
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    connect(rdbDesistenciaVenda, &QRadioButton::clicked, this, [this] { Dispatch(this, [this] { rdbDesistenciaVendaClick(rdbDesistenciaVenda); }); });
    connect(rdbNovoFaturamento, &QRadioButton::clicked, this, [this] { Dispatch(this, [this] { rdbNovoFaturamentoClick(rdbNovoFaturamento); }); });
    edtRecepcaoFisica->OnExit = [this](QObject* s) { edtRecepcaoFisicaExit(s); };
    edtPedidoDestino->OnExit = [this](QObject* s) { edtPedidoDestinoExit(s); };
    btnRecepcaoFisica->OnClick = [this](QObject* s) { btnRecepcaoFisicaClick(s); };
    btnPedidoDestino->OnClick = [this](QObject* s) { btnPedidoDestinoClick(s); };
    btnTranferenciaExpedicao->OnClick = [this](QObject* s) { btnTranferenciaExpedicaoClick(s); };
    LigaPesquisaF3(edtRecepcaoFisica, btnRecepcaoFisica);
    LigaPesquisaF3(edtPedidoDestino, btnPedidoDestino);
    OnCloseQuery = [this](QObject*, bool& podeFechar) { podeFechar = DesfazTransferenciasExpedicao(); };
}

bool TF_eDocNFeCancelamento::notasAbertas() const { return vQ_NFeSelecionada && vQ_NFeSelecionada->Active(); }

QVariant TF_eDocNFeCancelamento::campo(const char* nome) const {
    return vQ_NFeSelecionada->FieldByName(QString::fromLatin1(nome)).Value();
}

void TF_eDocNFeCancelamento::grava(const char* nome, const QVariant& valor) {
    auto* q = vQ_NFeSelecionada;
    if (q->State() == platform::db::DataSetState::Browse) q->Edit();
    q->FieldByName(QString::fromLatin1(nome)).SetValue(valor);
    q->Post();
}

void TF_eDocNFeCancelamento::filtraNotas(bool on) {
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

void TF_eDocNFeCancelamento::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    oldPedido = newPedido = 0;
    edtRecepcaoFisica->clear();
    edtPedidoDestino->clear();
    ckbRealizaTransferencia->setChecked(false);
    VerificaItensLeitor();
    PreparaDocumentosComLeitor();
    CarregaParametrosCancelamento();
    AjustaTelaMotivo();
    filtraNotas(true);
    AjustaTransferenciaExpedicao();
}

void TF_eDocNFeCancelamento::VerificaItensLeitor() {
    vExistePedidoItensLeitor = false;
    if (!notasAbertas()) return;
    for (vQ_NFeSelecionada->First(); !vQ_NFeSelecionada->Eof(); vQ_NFeSelecionada->Next())
        if (campo("QTD_ITENS_LEITOR").toDouble() > 0) vExistePedidoItensLeitor = true;
}

void TF_eDocNFeCancelamento::PreparaDocumentosComLeitor() {
    vQtdNfeSelecComLeitor = 0;
    if (!notasAbertas()) return;
    for (vQ_NFeSelecionada->First(); !vQ_NFeSelecionada->Eof(); vQ_NFeSelecionada->Next()) {
        vQ_NFeSelecionada->Edit();
        vQ_NFeSelecionada->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetValue(QVariant());
        vQ_NFeSelecionada->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).SetValue(QVariant());
        vQ_NFeSelecionada->Post();
        if (campo("QTD_ITENS_LEITOR").toDouble() > 0) ++vQtdNfeSelecComLeitor;
    }
    vQ_NFeSelecionada->First();
}

void TF_eDocNFeCancelamento::CarregaParametrosCancelamento() {
    vNotaFaturamento = vTabRomaneioVisible;
    vExigeRecepcaoFisicaDesistencia = vRecepcaoAutomatica = false;
    if (notasAbertas() && !vQ_NFeSelecionada->IsEmpty()) {
        Sql s(txt(Q_ParametrosCancelamento_SQL));
        auto& q = s.Bind("codigo_empresa", campo("CODIGO_EMPRESA")).Open();
        if (!q.IsEmpty()) {
            vExigeRecepcaoFisicaDesistencia = q.FieldByName(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO")).AsInteger() == 1;
            vRecepcaoAutomatica = q.FieldByName(QStringLiteral("REALIZA_RECEPCAO_AUTO")).AsInteger() == 1;
        }
    }
    const bool ativo = vNotaFaturamento && notasAbertas();
    pnlMotivo->setVisible(ativo && vQtdNfeSelecComLeitor > 0);
    pnlRecepcaoFisica->setVisible(ativo && vExigeRecepcaoFisicaDesistencia && umaNota());
    pnlRecepcaoFisica->setEnabled(true);
    pnlPedidoDestino->setVisible(ativo && umaNota());
    pnlDocumentosLeitor->setVisible(ativo && vExigeRecepcaoFisicaDesistencia && variasNotas());
    vVariosDocumentosComLeitor = !pnlDocumentosLeitor->isHidden();
}

void TF_eDocNFeCancelamento::AjustaTelaMotivo() {
    for (QWidget* w : std::initializer_list<QWidget*>{edtRecepcaoFisica, edtPedidoDestino, btnRecepcaoFisica, btnPedidoDestino})
        w->setEnabled(false);
    if (!vNotaFaturamento || !vExistePedidoItensLeitor) return;
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    if (umaNota()) {
        if (desistencia) {
            if (!edtPedidoDestino->text().isEmpty()) {
                edtPedidoDestino->clear();
                ckbRealizaTransferencia->setChecked(false);
            }
            pnlRecepcaoFisica->setVisible(true);
            edtRecepcaoFisica->setEnabled(vExigeRecepcaoFisicaDesistencia);
            btnRecepcaoFisica->setEnabled(vExigeRecepcaoFisicaDesistencia);
        } else {
            edtRecepcaoFisica->clear();
            edtPedidoDestino->setEnabled(true);
            btnPedidoDestino->setEnabled(true);
        }
    } else if (variasNotas()) {
        pnlDocumentosLeitor->setVisible(!(desistencia && !vExigeRecepcaoFisicaDesistencia && !vRecepcaoAutomatica));
        const int recepcao = grdDocumentos->ColumnIndex(QStringLiteral("ID_RECEPCAO_PRODUTO"));
        grdDocumentos->SetColumnVisible(recepcao, desistencia);
        grdDocumentos->SetColumnEditing(recepcao, desistencia && !vRecepcaoAutomatica);
        grdDocumentos->SetColumnVisible(grdDocumentos->ColumnIndex(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")), !desistencia);
    }
}

void TF_eDocNFeCancelamento::AjustaTransferenciaExpedicao() {
    const bool grade = !pnlDocumentosLeitor->isHidden();
    const bool novo = rdbNovoFaturamento->isChecked();
    btnTranferenciaExpedicao->setVisible(!grade && novo);
    pnlRealizaTransferencia->setVisible(!grade && novo);
    grdDocumentos->SetColumnVisible(grdDocumentos->ColumnIndex(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")), grade && novo);
    grdDocumentos->SetColumnVisible(grdDocumentos->ColumnIndex(QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO")), grade && novo);
}

// --- reasons, reception and destination ------------------------------------------------------

void TF_eDocNFeCancelamento::rdbNovoFaturamentoClick(QObject*) {
    rdbNovoFaturamento->setChecked(true);
    AjustaTelaMotivo();
    AjustaTransferenciaExpedicao();
}

void TF_eDocNFeCancelamento::rdbDesistenciaVendaClick(QObject*) {
    rdbDesistenciaVenda->setChecked(true);
    if (!DesfazTransferenciasExpedicao()) {
        rdbNovoFaturamento->setChecked(true);
        return;
    }
    AjustaTelaMotivo();
    AjustaTransferenciaExpedicao();
}

void TF_eDocNFeCancelamento::ValidarRecepcaoFisica() {
    if (!notasAbertas()) return;
    const int recepcao = !vVariosDocumentosComLeitor && !edtRecepcaoFisica->text().trimmed().isEmpty()
                             ? numeroDe(edtRecepcaoFisica->text())
                             : campo("ID_RECEPCAO_PRODUTO").toInt();
    if (recepcao == 0) return;
    const long long achadas = Sql(txt(Q_ValidaRecepcaoFisica_SQL))
                                  .Bind("id_recepcao_produto", recepcao)
                                  .Bind("codigo_empresa", campo("CODIGO_EMPRESA"))
                                  .Bind("sequencial_nota", campo("SEQUENCIAL_NOTA"))
                                  .Value()
                                  .toLongLong();
    if (achadas > 0) return;
    if (vVariosDocumentosComLeitor)
        aviso(QStringLiteral("Documento Nº ") + vQ_NFeSelecionada->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
              QStringLiteral(", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"));
    aviso(QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"),
          edtRecepcaoFisica);
}

void TF_eDocNFeCancelamento::ValidaPedidoDestino() {
    if (!notasAbertas()) return;
    const bool daEdicao = !vVariosDocumentosComLeitor && !edtPedidoDestino->text().trimmed().isEmpty();
    const int pedido = daEdicao ? numeroDe(edtPedidoDestino->text()) : campo("SEQUENCIAL_PEDIDO_DESTINO").toInt();
    if (pedido == 0) return;
    if (rdbNovoFaturamento->isChecked() &&
        ((!pnlRealizaTransferencia->isHidden() && ckbRealizaTransferencia->isChecked()) ||
         (!pnlDocumentosLeitor->isHidden() && campo("FINALIZADA_TRANFERENCIA_PEDIDO").toDouble() > 0)))
        return;
    Sql s(txt(Q_ValidaPedidoDestino_SQL));
    auto& q = s.Bind("sequencial_pedido", pedido).Bind("codigo_empresa", campo("CODIGO_EMPRESA")).Open();
    if (q.IsEmpty())
        aviso(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não "
                             "está na situação de Aprovado! Por favor, verifique!"));
    const bool expedido = q.FieldByName(QStringLiteral("EXPEDIDO")).AsInteger() == 1;
    QString recusa;
    if (expedido && q.FieldByName(QStringLiteral("CAIXAS_OUTROS")).AsInteger() > 0)
        recusa = QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!");
    else if (expedido && q.FieldByName(QStringLiteral("CAIXAS_PROPRIAS")).AsInteger() > 0)
        recusa = QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!");
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, MsgDlgType::mtWarning, mbOK);
        if (!edtPedidoDestino->isHidden() && edtPedidoDestino->isEnabled() && !edtPedidoDestino->text().isEmpty()) {
            edtPedidoDestino->clear();
            ckbRealizaTransferencia->setChecked(false);
        } else {
            grava("SEQUENCIAL_PEDIDO_DESTINO", QVariant());
        }
        rtl::Abort();
    }
    const int tipo = Sql(txt(Q_ComposicaoSimilar_SQL)).Bind("sequencial_pedido", pedido).Value().toInt();
    if (tipo == 1)
        aviso(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                             "transferência de produtos Expedidos manualmente!"));
    if (tipo == 2)
        aviso(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                             "transferência de produtos Expedidos manualmente! "));
}

bool TF_eDocNFeCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
    if (vDestino == vOrigem) {
        MessageDlg(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (vDestino != vOldDestino) {
        Sql s(txt(Q_ValidaPedidoDestino_SQL));
        auto& q = s.Bind("sequencial_pedido", vDestino).Bind("codigo_empresa", campo("CODIGO_EMPRESA")).Open();
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("CAIXAS_PROPRIAS")).AsInteger() > 0) {
            MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!"),
                       MsgDlgType::mtWarning, mbOK);
            return false;
        }
    }
    return true;
}

void TF_eDocNFeCancelamento::edtRecepcaoFisicaExit(QObject*) { ValidarRecepcaoFisica(); }

void TF_eDocNFeCancelamento::edtPedidoDestinoExit(QObject*) {
    ValidaPedidoDestino();
    newPedido = numeroDe(edtPedidoDestino->text());
    const double origem = campo("SEQUENCIAL_PEDIDO").toDouble();
    if (newPedido > 0 && !ValidaPedido(origem, newPedido, oldPedido)) newPedido = oldPedido;
    if (oldPedido > 0 && oldPedido != newPedido) {
        if (!DesfazTransferenciaPedido(origem, oldPedido)) {
            edtPedidoDestino->setText(QString::number((long long)oldPedido));
            newPedido = oldPedido;
        } else {
            // The boxes went back to the note's order: the transfer to the new one is still to do.
            ckbRealizaTransferencia->setChecked(false);
        }
    }
    oldPedido = newPedido;
}

// --- transfers and their undo ----------------------------------------------------------------

namespace cancelamento_nfe {

// A fresh box-transfer screen for one call, released right after it (also after an error).
template <class F>
auto comTelaDeTransferencia(Form* dono, F&& chamada) {
    auto* tela = Form::Create<TF_ExportacaoProdutosExpedidos>(dono);
    F_ExportacaoProdutosExpedidos = tela;
    const rtl::ScopeExit libera([tela] {
        F_ExportacaoProdutosExpedidos.Clear();
        tela->Free();
    });
    return chamada(*tela);
}

}  // namespace cancelamento_nfe

bool TF_eDocNFeCancelamento::transfere(double origem, double destino) {
    return comTelaDeTransferencia(this, [&](TF_ExportacaoProdutosExpedidos& t) {
        t.SetarPedidoOrigemDestino(origem, destino);
        return t.vFinalizadaTransferencia;
    });
}

bool TF_eDocNFeCancelamento::DesfazTransferenciaPedido(double origem, double destino) {
    return comTelaDeTransferencia(
        this, [&](TF_ExportacaoProdutosExpedidos& t) { return t.DesfazerTransferenciaPedidoOrigemDestino(origem, destino); });
}

bool TF_eDocNFeCancelamento::DesfazTransferenciasExpedicao() {
    if (!vNotaFaturamento || !notasAbertas() || vConfirma) return true;
    if (!pnlPedidoDestino->isHidden() && edtPedidoDestino->isEnabled() && vPedidoDestino > 0)
        return DesfazTransferenciaPedido(campo("SEQUENCIAL_PEDIDO").toDouble(), vPedidoDestino);
    if (pnlDocumentosLeitor->isHidden()) return true;
    bool ok = true;
    const platform::db::Bookmark volta = vQ_NFeSelecionada->GetBookmark();
    for (vQ_NFeSelecionada->First(); ok && !vQ_NFeSelecionada->Eof(); vQ_NFeSelecionada->Next()) {
        const double destino = campo("SEQUENCIAL_PEDIDO_DESTINO").toDouble();
        if (!rdbNovoFaturamento->isChecked() || destino <= 0) continue;
        ok = DesfazTransferenciaPedido(campo("SEQUENCIAL_PEDIDO").toDouble(), destino);
        if (ok) grava("FINALIZADA_TRANFERENCIA_PEDIDO", 0);
    }
    if (vQ_NFeSelecionada->BookmarkValid(volta)) vQ_NFeSelecionada->GotoBookmark(volta);
    return ok;
}

void TF_eDocNFeCancelamento::btnTranferenciaExpedicaoClick(QObject*) {
    ColetaInformacoesCancelamento();
    if (vPedidoDestino <= 0 || !notasAbertas()) return;
    const bool finalizada = transfere(campo("SEQUENCIAL_PEDIDO").toDouble(), vPedidoDestino);
    ckbRealizaTransferencia->setChecked(finalizada);
    oldPedido = vPedidoDestino;
    if (ckbRealizaTransferencia->isChecked())
        MessageDlg(QStringLiteral("Transferência Concluída"), MsgDlgType::mtInformation, mbOK);
    else
        MessageDlg(kRestaramItens, MsgDlgType::mtWarning, mbOK);
}

void TF_eDocNFeCancelamento::pesquisaGrade(const char* sql, const char* nome, bool daNota) {
    // Only the parameters the text has: the destination orders are the company's, not the note's.
    std::vector<std::pair<const char*, QVariant>> params{{"codigo_empresa", campo("CODIGO_EMPRESA")}};
    if (daNota) params.emplace_back("sequencial_nota", campo("SEQUENCIAL_NOTA"));
    const QVariant escolha = velmo::PesquisaPalavras5(sql, params, 1, 2, 3);
    if (!escolha.isNull() && !escolha.toString().isEmpty()) grava(nome, escolha);
}

void TF_eDocNFeCancelamento::grdRecepcaoFisicaButtonClick() {
    pesquisaGrade(SQLRecepcaoFisica_SQL, "ID_RECEPCAO_PRODUTO", true);
}
void TF_eDocNFeCancelamento::grdPedidoDestinoButtonClick() {
    pesquisaGrade(SQLPedidoDestino_SQL, "SEQUENCIAL_PEDIDO_DESTINO", false);
}

void TF_eDocNFeCancelamento::grdTransferenciaButtonClick() {
    vPedidoDestino = rdbNovoFaturamento->isChecked() ? campo("SEQUENCIAL_PEDIDO_DESTINO").toInt() : 0;
    if (vPedidoDestino <= 0) return;
    const bool finalizada = transfere(campo("SEQUENCIAL_PEDIDO").toDouble(), vPedidoDestino);
    if (finalizada) MessageDlg(QStringLiteral("Transferência Concluída"), MsgDlgType::mtInformation, mbOK);
    grava("FINALIZADA_TRANFERENCIA_PEDIDO", finalizada ? 1 : 0);
}

void TF_eDocNFeCancelamento::grdDocumentosEnter() {
    if (rdbNovoFaturamento->isChecked()) {
        const double anterior = destinoAnteriorGrade_.toDouble();
        destinoAnteriorGrade_ = QVariant();
        if (anterior > 0 && anterior != campo("SEQUENCIAL_PEDIDO_DESTINO").toDouble() &&
            !DesfazTransferenciaPedido(campo("SEQUENCIAL_PEDIDO").toDouble(), anterior))
            grava("SEQUENCIAL_PEDIDO_DESTINO", anterior);
        ValidaPedidoDestino();
    } else {
        ValidarRecepcaoFisica();
    }
    vQ_NFeSelecionada->Next();
}

void TF_eDocNFeCancelamento::grdDocumentosChange() {
    if (rdbDesistenciaVenda->isChecked()) ValidarRecepcaoFisica();
}

void TF_eDocNFeCancelamento::btnRecepcaoFisicaClick(QObject*) {
    if (isVisible()) edtRecepcaoFisica->setFocus();
    const QVariant escolha = velmo::PesquisaPalavras5(
        SQLRecepcaoFisica_SQL, {{"codigo_empresa", campo("CODIGO_EMPRESA")}, {"sequencial_nota", campo("SEQUENCIAL_NOTA")}}, 1, 2, 3);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    edtRecepcaoFisica->setText(escolha.toString());
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocNFeCancelamento::btnPedidoDestinoClick(QObject*) {
    if (isVisible()) edtPedidoDestino->setFocus();
    const QVariant escolha = velmo::PesquisaPalavras5(SQLPedidoDestino_SQL, {{"codigo_empresa", campo("CODIGO_EMPRESA")}}, 1, 2, 3);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    edtPedidoDestino->setText(escolha.toString());
    edtPedidoDestinoExit(edtPedidoDestino);
}

// --- OK, close and destruction ---------------------------------------------------------------

void TF_eDocNFeCancelamento::validaJustificativa(const QString& justificativa) {
    if (justificativa.length() < 15) {
        MessageDlg(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
}

void TF_eDocNFeCancelamento::ColetaInformacoesCancelamento() {
    const bool desistencia = !pnlMotivo->isHidden() && rdbDesistenciaVenda->isChecked();
    vMotivoCancelamento = desistencia ? QStringLiteral("D") : QStringLiteral("N");
    vRecepcaoFisica = desistencia ? numeroDe(edtRecepcaoFisica->text()) : 0;
    vPedidoDestino = !pnlMotivo->isHidden() && rdbNovoFaturamento->isChecked() ? numeroDe(edtPedidoDestino->text()) : 0;
}

bool TF_eDocNFeCancelamento::VerificaTransferenciaConcluida() {
    if (!pnlRealizaTransferencia->isHidden()) return ckbRealizaTransferencia->isChecked();
    if (!pnlDocumentosLeitor->isHidden() && rdbNovoFaturamento->isChecked()) {
        try {
            const platform::db::Bookmark volta = vQ_NFeSelecionada->GetBookmark();
            bool todas = true;
            for (vQ_NFeSelecionada->First(); !vQ_NFeSelecionada->Eof(); vQ_NFeSelecionada->Next())
                if (campo("FINALIZADA_TRANFERENCIA_PEDIDO").toInt() != 1) todas = false;
            if (vQ_NFeSelecionada->BookmarkValid(volta)) vQ_NFeSelecionada->GotoBookmark(volta);
            return todas;
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

void TF_eDocNFeCancelamento::validaReimpressao(int notaSaida) {
    ckbReimprime->setChecked(false);
    ckbReimprime->setVisible(notaSaida == 1);
}

void TF_eDocNFeCancelamento::B_OKClick(QObject*) {
    validaJustificativa(MemoJustificativaCancelamento->Text());
    if (vNotaFaturamento) {
        if (!rdbDesistenciaVenda->isChecked() && !rdbNovoFaturamento->isChecked())
            aviso(QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"));
        if (!pnlDocumentosLeitor->isHidden()) {
            const platform::db::Bookmark volta = vQ_NFeSelecionada->GetBookmark();
            for (vQ_NFeSelecionada->First(); !vQ_NFeSelecionada->Eof(); vQ_NFeSelecionada->Next()) {
                const QString documento = vQ_NFeSelecionada->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
                if (rdbDesistenciaVenda->isChecked() && vExigeRecepcaoFisicaDesistencia && campo("ID_RECEPCAO_PRODUTO").toDouble() <= 0)
                    aviso(QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                                         "encerrada para Documento Nº ") +
                          documento + QStringLiteral(",\r e a mesma se encontra sem preenchimento! Por favor, verifique!"));
                if (rdbNovoFaturamento->isChecked() && campo("SEQUENCIAL_PEDIDO_DESTINO").toDouble() <= 0)
                    aviso(QStringLiteral("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino "
                                         "para Documento Nº ") +
                          documento + QStringLiteral(",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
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
        if (!VerificaTransferenciaConcluida())
            aviso(QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
                                 "serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                                 "Expedição."));
    }
    filtraNotas(false);
    // The reprint choice, when offered, decides; otherwise the caller's print mode stands.
    if (!ckbReimprime->isHidden()) imprime = ckbReimprime->isChecked() ? 1 : 0;
    if (vQ_ParametrosVendas && vQ_ParametrosVendas->Active() && !vQ_ParametrosVendas->IsEmpty() &&
        vQ_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() == 1)
        imprime = 0;
    ColetaInformacoesCancelamento();
    vReimprime = imprime;
    vCancelar = true;
    if (pProcedure_) pProcedure_(this);
    vConfirma = true;
    Close();
}

void TF_eDocNFeCancelamento::FormDestroy(QObject* sender) {
    TF_Single_Form5::FormDestroy(sender);
    if (vQ_NFeSelecionada) vQ_NFeSelecionada->AfterPost = afterPostPainel_;
    filtraNotas(false);
    ColetaInformacoesCancelamento();
    vReimprime = 0;
    vCancelar = false;
    if (pProcedure_) pProcedure_(this);
}

void RegistraCancelamentoEDoc() {
    edoc::RegistraDialogoCancelamento([](Form* dono, platform::db::DataSet* notas, platform::db::DataSet* parametros, bool abaRomaneio,
                                         std::function<void(QObject*)> retorno) -> Form* {
        return Form::Create<TF_eDocNFeCancelamento>(dono, notas, parametros, abaRomaneio, std::move(retorno));
    });
}

}  // namespace invoicing
