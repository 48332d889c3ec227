#include "loads/U_Faturamento_Detalhe_Romaneio_Remessa.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "billing/U_Faturamento.h"
#include "frame/Rotinas.h"
#include "frame/U_Telas.h"
#include "loads/U_FaturamentoRemessaFormacaoLote.h"
#include "frame/U_VELMO.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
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
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;

namespace {

QString sqlRem(const char* sql) { return QString::fromUtf8(sql); }

const QString kRemFechar = QStringLiteral("Fechar");
const QString kRemDesfazerFechar = QStringLiteral("Desfazer Fechar");

platform::db::Database& bancoRem() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// Runs `trabalho` in a transaction (the caller's when one is open, which it leaves open); a
// failure undoes a transaction of its own and passes on.
template <class F>
void emTransacaoRem(F&& trabalho) {
    auto& b = bancoRem();
    const bool propria = !b.inTransaction();
    if (propria) b.startTransaction();
    try {
        trabalho();
        if (propria) b.commit();
    } catch (...) {
        if (propria && b.inTransaction()) b.rollback();
        throw;
    }
}

}  // namespace

QColor AjustaLuminosidade(const QColor& cor, int percentual) {
    const int p = std::clamp(percentual, 0, 100);
    QColor hsl = cor.toHsl();
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), p * 255 / 100).toRgb();
}

RemessasRomaneio::RemessasRomaneio(TF_Faturamento_Detalhe_Romaneio& tela) : QObject(&tela), t_(tela) {
    auto query = [this](const char* nome, const char* sql) {
        auto* q = new Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(sqlRem(sql));
        return q;
    };
    auto barra = [](QWidget* pai, QVBoxLayout* v, std::initializer_list<std::pair<SpeedButton**, const char*>> botoes,
                    std::initializer_list<const char*> textos, std::initializer_list<const char*> dicas) {
        auto* h = new QHBoxLayout;
        v->addLayout(h);
        auto t = textos.begin();
        auto d = dicas.begin();
        for (const auto& [b, nome] : botoes) {
            *b = new SpeedButton(pai, QString::fromLatin1(nome), QString::fromUtf8(*t++));
            (*b)->setToolTip(QString::fromUtf8(*d++));
            (*b)->setMinimumWidth(110);
            h->addWidget(*b);
        }
        h->addStretch();
    };

    // ---- remittance by order and account ----
    Q_NotaVendaAdquirente = query("Q_NotaVendaAdquirente", Q_NotaVendaAdquirente_SQL);
    UpNotaVendaAdquirente.ModifySQL = sqlRem(Upd_NotaVendaAdquirente_Modify_SQL);
    Q_NotaVendaAdquirente->CachedUpdates = true;
    Q_NotaVendaAdquirente->UpdateObject = &UpNotaVendaAdquirente;
    DS_NotaVendaAdquirente = new DataSource(this, QStringLiteral("DS_NotaVendaAdquirente"), Q_NotaVendaAdquirente);
    {
        QWidget* aba = t_.tabRemessaContaOrdem;
        auto* v = new QVBoxLayout(aba);
        v->setContentsMargins(4, 4, 4, 4);
        barra(aba, v, {{&b_FecharRemessa, "b_FecharRemessa"}}, {"Fechar"}, {"Fechar Remessa"});
        view_NotaVendaAdquirente = new Grid(aba, QStringLiteral("view_NotaVendaAdquirente"), DS_NotaVendaAdquirente);
        AddColumns(view_NotaVendaAdquirente, {
            {.Caption = "Pedido", .FieldName = "SEQUENCIAL_PEDIDO", .Width = 70},
            {.Name = "view_NotaVendaAdquirenteCHAVE", .Caption = "Chave Acesso", .FieldName = "CHAVE_ACESSO_NOTA_VENDA",
             .Width = 360, .Editing = true, .EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;_"},
            {.Caption = "Cliente", .FieldName = "CODIGO_ENTIDADE_CLIENTE", .Width = 70},
            {.Caption = "Nome", .FieldName = "NOME_CLIENTE", .Width = 320},
        });
        // The key column stands out from the others, lighter on alternate rows.
        view_NotaVendaAdquirente->OnCellStyle = [](Grid& g, const GridCell& c) {
            GridCellStyle s;
            s.Text = QColor(Qt::black);
            if (c.Column == g.ColumnIndex(QStringLiteral("view_NotaVendaAdquirenteCHAVE")) && c.Editable && !c.Selected)
                s.Background = AjustaLuminosidade(QColor(255, 255, 170), c.Alternate ? 90 : 85);
            return s;
        };
        v->addWidget(view_NotaVendaAdquirente, 1);
    }
    Q_NotaVendaAdquirente->AfterOpen = [this](DataSet&) { AtualizaBotaoFecharRemessa(); };
    // Rows come from the load's orders only.
    Q_NotaVendaAdquirente->BeforeInsert = [](DataSet&) { rtl::Abort(); };
    Q_NotaVendaAdquirente->BeforeDelete = [](DataSet&) { rtl::Abort(); };
    Q_NotaVendaAdquirente->BeforePost = [this](DataSet& d) { Q_NotaVendaAdquirenteBeforePost(d); };
    Q_NotaVendaAdquirente->AfterPost = [this](DataSet& d) { Q_NotaVendaAdquirenteAfterPost(d); };
    b_FecharRemessa->OnClick = [this](QObject* s) { b_FecharRemessaClick(s); };

    // ---- certificates ----
    Q_Certificado = query("Q_Certificado", Q_Certificado_SQL);
    UpdateSQLCertificado.InsertSQL = sqlRem(UpdateSQLCertificado_Insert_SQL);
    UpdateSQLCertificado.ModifySQL = sqlRem(UpdateSQLCertificado_Modify_SQL);
    UpdateSQLCertificado.DeleteSQL = sqlRem(UpdateSQLCertificado_Delete_SQL);
    Q_Certificado->CachedUpdates = true;
    Q_Certificado->UpdateObject = &UpdateSQLCertificado;
    DS_Certificado = new DataSource(this, QStringLiteral("DS_Certificado"), Q_Certificado);
    {
        QWidget* aba = t_.TabSheet3;
        auto* v = new QVBoxLayout(aba);
        v->setContentsMargins(4, 4, 4, 4);
        barra(aba, v, {{&btn_Adiciona, "btn_Adiciona"}, {&btn_excluir, "btn_excluir"}}, {"&Adicionar", "E&xcluir"},
              {"Adicionar Certificado", "Excluir Certificado"});
        DBGrid2 = new DBGrid(aba, QStringLiteral("DBGrid2"), DS_Certificado);
        AddColumns(DBGrid2, {{.Caption = "Certificado Sanitário Nacional", .FieldName = "CERTIFICADO_SANITARIO_NACIONAL",
                              .Width = 300, .Editing = true}});
        v->addWidget(DBGrid2, 1);
    }
    Q_Certificado->AfterInsert = [this](DataSet& d) { Q_CertificadoAfterInsert(d); };
    Q_Certificado->BeforePost = [this](DataSet& d) { Q_CertificadoBeforePost(d); };
    Q_Certificado->AfterPost = [this](DataSet& d) { Q_CertificadoAfterPost(d); };
    btn_Adiciona->OnClick = [this](QObject* s) { btn_AdicionaClick(s); };
    btn_excluir->OnClick = [this](QObject* s) { btn_excluirClick(s); };
    t_.Adiciona1->OnClick = [this](QObject* s) { btn_AdicionaClick(s); };
    t_.Exclui1->OnClick = [this](QObject* s) { btn_excluirClick(s); };

    // ---- lot formation ----
    Q_ItemPedidoExportacao = query("Q_ItemPedidoExportacao", Q_ItemPedidoExportacao_SQL);
    upd_ItemPedidoExportacao.DeleteSQL = sqlRem(Upd_ItemPedidoExportacao_Delete_SQL);
    Q_ItemPedidoExportacao->CachedUpdates = true;
    Q_ItemPedidoExportacao->UpdateObject = &upd_ItemPedidoExportacao;
    DS_ItemPedidoExportacao = new DataSource(this, QStringLiteral("DS_ItemPedidoExportacao"), Q_ItemPedidoExportacao);
    {
        QWidget* aba = t_.tabRemessaFormacaoLote;
        auto* v = new QVBoxLayout(aba);
        v->setContentsMargins(4, 4, 4, 4);
        barra(aba, v, {{&btnInserirRemessaFormacaoLote, "btnInserirRemessaFormacaoLote"},
                       {&btnExcluirRemessaFormacaoLote, "btnExcluirRemessaFormacaoLote"}},
              {"&Incluir", "E&xcluir"}, {"Inclui Remessa Formação Lote", "Exclui Remessa Formação Lote"});
        grdRemessaFormacao = new Grid(aba, QStringLiteral("grdRemessaFormacao"), DS_ItemPedidoExportacao);
        const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
        AddColumns(grdRemessaFormacao, {
            {.Caption = "Pedido:", .FieldName = "QUEBRA_1_PEDIDO", .Visible = false},
            {.Caption = "NFe", .FieldName = "GRUPO_2_NOTA", .Visible = false},
            {.Caption = "Produto", .FieldName = "CODIGO_PRODUTO", .Width = 70},
            {.Caption = "Descrição", .FieldName = "DESCRICAO_PRODUTO", .Width = 320},
            {.Caption = "Qtde Lote", .FieldName = "QUANTIDADE_ENVIADA", .Width = 100, .Alignment = direita},
            {.Caption = "Quantidade Exportado", .FieldName = "QUANTIDADE_EXPORTADA", .Width = 130, .Alignment = direita},
        });
        grdRemessaFormacao->ReadOnly = true;
        v->addWidget(grdRemessaFormacao, 1);
    }
    btnInserirRemessaFormacaoLote->OnClick = [this](QObject* s) { btnInserirRemessaFormacaoLoteClick(s); };
    btnExcluirRemessaFormacaoLote->OnClick = [this](QObject* s) { btnExcluirRemessaFormacaoLoteClick(s); };

    t_.btnControlePallet->OnClick = [this](QObject* s) { btnControlePalletClick(s); };
}

double RemessasRomaneio::romaneio() const { return t_.campo("SEQUENCIAL_ROMANEIO").AsFloat(); }

bool RemessasRomaneio::remessaFechada() const {
    const Field& f = t_.campo("DATA_FECHAMENTO_REMESSA");
    return !f.IsNull() && !f.AsString().trimmed().isEmpty();
}

void RemessasRomaneio::gravaCache(DataSet& d) {
    emTransacaoRem([&d] { d.ApplyUpdates(); });
    d.CommitUpdates();
}

// ---- the screen's calls --------------------------------------------------------------------

void RemessasRomaneio::AoExibir(bool certificados) {
    t_.TabSheet3->SetTabVisible(certificados);
    if (certificados) {
        // The export parameters' mask of the certificate number, as the edit takes it.
        platform::db::Query& exportacao = *t_.Q_ParametrosExportacao;
        const QString mascara = exportacao.Active() && !exportacao.IsEmpty()
                                    ? exportacao.FieldByName(QStringLiteral("MASCARA_CERTIFICADO_SANITARIO")).AsString()
                                    : QString();
        DBGrid2->Columns()[0].EditMask = mascara.isEmpty() ? QString() : TF_Faturamento_Detalhe_Romaneio::MascaraEdicao(mascara);
        Q_Certificado->Close();
        Q_Certificado->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio());
        Q_Certificado->Open();
    }
    AtualizaRemessaFormacaoLote();
    Sql exigem(sqlRem(Q_PedidosExigemChave_SQL));
    const bool contaOrdem = exigem.Bind("SEQUENCIAL_ROMANEIO", romaneio()).Value().toLongLong() > 0;
    t_.tabRemessaContaOrdem->SetTabVisible(contaOrdem);
    if (!contaOrdem) return;
    preencheLinhas();
    abreRemessa();
}

void RemessasRomaneio::AoEntrarRemessaContaOrdem() {
    if (!t_.tabRemessaContaOrdem->TabVisible()) return;
    preencheLinhas();
    abreRemessa();
    view_NotaVendaAdquirente->SetSelectedColumn(view_NotaVendaAdquirente->ColumnIndex(QStringLiteral("view_NotaVendaAdquirenteCHAVE")));
    view_NotaVendaAdquirente->setFocus();
}

void RemessasRomaneio::preencheLinhas() {
    if (remessaFechada()) return;
    Sql(sqlRem(Q_PreencheNotaVendaAdquirente_SQL)).Bind("SEQUENCIAL_ROMANEIO", romaneio()).Exec();
}

void RemessasRomaneio::abreRemessa() {
    Q_NotaVendaAdquirente->Close();
    Q_NotaVendaAdquirente->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio());
    Q_NotaVendaAdquirente->Open();
}

void RemessasRomaneio::AntesDeGravar() {
    if (Q_Certificado->Active() && Q_Certificado->Editing()) {
        if (Q_Certificado->FieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).AsString().trimmed().isEmpty())
            Q_Certificado->Cancel();
        else
            Q_Certificado->Post();
    }
    if (t_.tabRemessaContaOrdem->TabVisible() && Q_NotaVendaAdquirente->Active() && Q_NotaVendaAdquirente->Editing())
        Q_NotaVendaAdquirente->Post();
}

// ---- remittance by order and account ------------------------------------------------------

QVariant RemessasRomaneio::ChaveDigitada(const QString& texto) {
    QString chave = texto;
    for (QChar c : {u'-', u'.', u'/', u'_'}) chave.remove(c);
    chave = chave.trimmed();
    if (Rotinas::SomenteNumeros(chave).isEmpty()) return {};
    return chave;
}

void RemessasRomaneio::Q_NotaVendaAdquirenteBeforePost(DataSet& d) {
    Field& f = d.FieldByName(QStringLiteral("CHAVE_ACESSO_NOTA_VENDA"));
    const QVariant chave = ChaveDigitada(f.AsString());
    if (chave.isNull()) f.Clear();
    else f.SetValue(chave);
}

void RemessasRomaneio::Q_NotaVendaAdquirenteAfterPost(DataSet& d) { gravaCache(d); }

void RemessasRomaneio::AtualizaBotaoFecharRemessa() {
    b_FecharRemessa->setEnabled(Q_NotaVendaAdquirente->Active() && !Q_NotaVendaAdquirente->IsEmpty());
    if (!t_.tabRemessaContaOrdem->TabVisible()) return;
    const bool fechada = remessaFechada();
    b_FecharRemessa->setToolTip(fechada ? QStringLiteral("Desfazer Fechamento Remessa") : QStringLiteral("Fechar Remessa"));
    b_FecharRemessa->setText(fechada ? kRemDesfazerFechar : kRemFechar);
    view_NotaVendaAdquirente->SetColumnEditing(view_NotaVendaAdquirente->ColumnIndex(QStringLiteral("view_NotaVendaAdquirenteCHAVE")),
                                               !fechada);
}

bool RemessasRomaneio::ValidaCNPJChaveNotaVenda(const QString& chave, const QString& cnpjCliente) {
    const QString emitente = chave.mid(6, 14).trimmed();
    return emitente.isEmpty() || emitente == cnpjCliente.rightJustified(14, u'0');
}

int RemessasRomaneio::ContaChavesNaoInformadas() {
    int n = 0;
    for (int r = 0; r < Q_NotaVendaAdquirente->RecordCount(); ++r) {
        const QString chave = view_NotaVendaAdquirente->Value(r, QStringLiteral("CHAVE_ACESSO_NOTA_VENDA")).toString().trimmed();
        if (Rotinas::SomenteNumeros(chave).isEmpty()) ++n;
    }
    return n;
}

void RemessasRomaneio::b_FecharRemessaClick(QObject*) {
    if (Q_NotaVendaAdquirente->Editing()) Q_NotaVendaAdquirente->Post();
    try {
        if (b_FecharRemessa->text() == kRemFechar) fecha();
        else desfaz();
    } catch (...) {
        // The button says what the load holds, also after a refusal.
        AtualizaBotaoFecharRemessa();
        throw;
    }
    AtualizaBotaoFecharRemessa();
}

void RemessasRomaneio::fecha() {
    if (MessageDlg(QStringLiteral("Confirma o fechamento da Remessa por Conta e Ordem desse romaneio?"), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    if (ContaChavesNaoInformadas() > 0) {
        MessageDlg(QStringLiteral("É necessário informar a chave de acesso para todos os pedidos na Remessa por Conta e Ordem!"),
                   MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    gravaRemessa(
        [this](DataSet& d) {
            const QString pedido = d.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString();
            const QString chave = d.FieldByName(QStringLiteral("CHAVE_ACESSO_NOTA_VENDA")).AsString().trimmed();
            // The order as it is now, not as it was when its row was filled.
            Sql situacao(sqlRem(Q_SituacaoPedidoRemessa_SQL));
            auto& p = situacao.Bind("SEQUENCIAL_PEDIDO", d.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()).Open();
            const QString estado = p.IsEmpty() ? QString() : p.Fields(0).AsString();
            if (estado == QLatin1String("C") || estado == QLatin1String("R")) {
                MessageDlg(QStringLiteral("O Pedido ") + pedido + QStringLiteral(" está com situação CANCELADO!"), MsgDlgType::mtError, mbOK);
                rtl::Abort();
            }
            if (!chave.isEmpty()) {
                QString mensagens;
                try {
                    velmo::ValidaChaveAcesso(chave, 0, QString(), QDate::currentDate(), 55, 0, 0, QString(), mensagens);
                } catch (const rtl::EConvertError&) {
                    // A key with blanks or letters where digits go is simply not a valid key.
                    mensagens = QStringLiteral("Chave de Acesso Inválida!\n");
                }
                if (!mensagens.isEmpty()) {
                    MessageDlg(QStringLiteral("Atenção! ") + mensagens + QStringLiteral(" Por favor, verifique!"), MsgDlgType::mtWarning, mbOK);
                    view_NotaVendaAdquirente->SetSelectedColumn(
                        view_NotaVendaAdquirente->ColumnIndex(QStringLiteral("view_NotaVendaAdquirenteCHAVE")));
                    view_NotaVendaAdquirente->setFocus();
                    rtl::Abort();
                }
            }
            if (!ValidaCNPJChaveNotaVenda(chave, p.IsEmpty() ? QString() : p.Fields(1).AsString())) {
                MessageDlg(QStringLiteral("CNPJ/CPF da Chave de Acesso ") + chave +
                               QStringLiteral(" não confere com o CNPJ/CPF do cliente do Pedido ") + pedido + QStringLiteral("!"),
                           MsgDlgType::mtError, mbOK);
                rtl::Abort();
            }
            Sql nota(sqlRem(Q_NotaRemessaPedido_SQL));
            const QVariant remessa = nota.Bind("SEQUENCIAL_PEDIDO", pedido.toDouble()).Value();
            if (remessa.isNull()) {
                MessageDlg(QStringLiteral("Não foi encontrado uma Nota de Remessa para o Pedido ") + pedido +
                               QStringLiteral(" para ser referenciada!"),
                           MsgDlgType::mtError, mbOK);
                rtl::Abort();
            }
            Sql(sqlRem(Q_InsNotaSaidaDocumentos_SQL)).Bind("SEQUENCIAL_NOTA_SAIDA", remessa).Bind("CHAVE_ACESSO", chave).Exec();
            Sql(sqlRem(Q_GerarNFe_SQL)).Bind("SEQUENCIAL_NOTA_SAIDA", remessa).Exec();
        },
        Q_FechaRemessa_SQL, velmo::RetornaDataServidor(), velmo::RetornaUsuario());
}

void RemessasRomaneio::desfaz() {
    if (MessageDlg(QStringLiteral("Deseja desfazer o fechamento da Remessa por Conta e Ordem desse romaneio?"), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    gravaRemessa(
        [](DataSet& d) {
            // Only what this load's remittance notes refer to; other notes may carry the same key.
            Sql(sqlRem(Q_ExcluiNotaSaidaDocumentos_SQL))
                .Bind("CHAVE_ACESSO", d.FieldByName(QStringLiteral("CHAVE_ACESSO_NOTA_VENDA")).AsString().trimmed())
                .Bind("SEQUENCIAL_PEDIDO", d.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat())
                .Exec();
        },
        Q_DesfazFechamentoRemessa_SQL, QVariant(), QVariant());
}

void RemessasRomaneio::gravaRemessa(const std::function<void(DataSet&)>& porLinha, const char* sqlRomaneio, const QVariant& data,
                                    const QVariant& usuario) {
    DataSet& d = *Q_NotaVendaAdquirente;
    DataSet& r = t_.rom();
    Field& fData = t_.campo("DATA_FECHAMENTO_REMESSA");
    Field& fUsuario = t_.campo("USUARIO_FECHAMENTO_REMESSA");
    const QVariant dataAntes = fData.Value(), usuarioAntes = fUsuario.Value();
    d.DisableControls();
    try {
        emTransacaoRem([&] {
            for (d.First(); !d.Eof(); d.Next()) porLinha(d);
            Sql(sqlRem(sqlRomaneio)).Bind("SEQUENCIAL_ROMANEIO", romaneio()).Exec();
            if (r.State() == DataSetState::Browse) r.Edit();
            fData.SetValue(data);
            fUsuario.SetValue(usuario);
            r.Post();
            r.ApplyUpdates();
        });
    } catch (...) {
        d.EnableControls();
        // Nothing was written: the row shows the remittance as it was.
        if (r.State() == DataSetState::Browse) r.Edit();
        fData.SetValue(dataAntes);
        fUsuario.SetValue(usuarioAntes);
        throw;
    }
    d.EnableControls();
    r.CommitUpdates();
    r.Edit();
}

// ---- certificates -------------------------------------------------------------------------

void RemessasRomaneio::Q_CertificadoAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_ROMANEIO_CERTIFICADO")).SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_VEN.SQ_ROMANEIO_CERTIFICADO")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetValue(romaneio());
}

void RemessasRomaneio::Q_CertificadoBeforePost(DataSet& d) {
    if (!d.FieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).AsString().trimmed().isEmpty()) return;
    // An empty row is dropped instead of written.
    d.Cancel();
    rtl::Abort();
}

void RemessasRomaneio::Q_CertificadoAfterPost(DataSet& d) { gravaCache(d); }

void RemessasRomaneio::btn_AdicionaClick(QObject*) {
    Q_Certificado->setProperty("Tag", 1);
    Q_Certificado->Append();
    DBGrid2->SetSelectedColumn(0);
    DBGrid2->setFocus();
}

void RemessasRomaneio::DBGrid2ColExit(QObject*) {
    DataSet& d = *Q_Certificado;
    if (d.Editing() && !d.FieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).AsString().trimmed().isEmpty()) d.Post();
    if (d.State() != DataSetState::Insert) d.Append();
    DBGrid2->SetSelectedColumn(0);
}

void RemessasRomaneio::btn_excluirClick(QObject*) {
    DataSet& d = *Q_Certificado;
    if (d.State() == DataSetState::Insert) d.Cancel();
    if (!d.Active() || d.IsEmpty()) {
        MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"), QStringLiteral(".:: Advertência ::."),
                   MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    d.Delete();
    gravaCache(d);
}

// ---- lot formation ------------------------------------------------------------------------

void RemessasRomaneio::AtualizaRemessaFormacaoLote() {
    Sql s(sqlRem(Q_VendaExportacaoLote_SQL));
    const bool lote = s.Bind("SEQUENCIAL_ROMANEIO", romaneio()).Value().toInt() == 1;
    t_.tabRemessaFormacaoLote->SetTabVisible(lote);
    if (!lote) return;
    reabreExportacao();
    t_.PageControl1->SetActivePage(t_.tabRemessaFormacaoLote);
}

void RemessasRomaneio::reabreExportacao() {
    Q_ItemPedidoExportacao->Close();
    Q_ItemPedidoExportacao->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio());
    Q_ItemPedidoExportacao->Open();
    grdRemessaFormacao->GroupBy({QStringLiteral("QUEBRA_1_PEDIDO"), QStringLiteral("GRUPO_2_NOTA")});
    grdRemessaFormacao->ExpandAll(true);
}

void RemessasRomaneio::btnInserirRemessaFormacaoLoteClick(QObject*) {
    try {
        ScreenRegistry::Open(velmo::telas::kFaturamentoRemessaFormacaoLote, &t_,
                             velmo::telas::RemessaFormacaoLoteRomaneio{romaneio()});
    } catch (...) {
        reabreExportacao();
        throw;
    }
    reabreExportacao();
}

void RemessasRomaneio::btnExcluirRemessaFormacaoLoteClick(QObject*) {
    DataSet& d = *Q_ItemPedidoExportacao;
    if (!d.Active() || d.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    d.Delete();
    try {
        gravaCache(d);
    } catch (...) {
        d.CancelUpdates();
        throw;
    }
    grdRemessaFormacao->GroupBy({QStringLiteral("QUEBRA_1_PEDIDO"), QStringLiteral("GRUPO_2_NOTA")});
    grdRemessaFormacao->ExpandAll(true);
}

// ---- pallets ------------------------------------------------------------------------------

void RemessasRomaneio::btnControlePalletClick(QObject*) {
    ScreenRegistry::Open(velmo::telas::kControlePallet, &t_,
                         velmo::telas::ControlePalletRomaneio{romaneio(), [this](QObject* s, int q) { prc_atualizaQtde(s, q); }});
}

void RemessasRomaneio::prc_atualizaQtde(QObject*, int qtde) {
    DataSet& r = t_.rom();
    if (r.State() == DataSetState::Browse) r.Edit();
    t_.campo("QUANTIDADE_PALLET").SetValue(qtde);
}

}  // namespace loads
