/*
 * Moves an order to another company through a database procedure, or undoes such a move by
 * deleting the copy and reactivating the source. MovePedido must hand over the browser's dataset
 * before the form is shown, and both actions read the order from that dataset's current row
 * through campo. FormShow fills the labels and the company combo, and locks the combo when an undo
 * has a recorded source company. The confirm button then picks move or desfaz by vDesfazer. Both
 * ask the user first and commit by themselves.
 */
#include "orders/consulta/U_DigitacaoPedidoMover.h"

#include <QGridLayout>

#include "orders/consulta/U_DigitacaoPedidoConsulta_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::Sql;

GlobalForm<TF_DigitacaoPedidoMover> F_DigitacaoPedidoMover;

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoMover"));
    setWindowTitle(QStringLiteral("Mover Pedido"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_DigitacaoPedidoMover = this;
    resize(560, 280);
    B_Confirmar = ToolBar1->AddButton(QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"), QStringLiteral("Confirmar"));
    B_Confirmar->OnClick = [this](QObject* s) { B_ConfirmarClick(s); };
    Q_Empresa = new platform::db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SetSql(QString::fromUtf8(Q_EmpresaDestino_SQL));

    auto* l = new QGridLayout(Panel_Client);
    gbPedidoOrigem = new GroupBox(Panel_Client, QStringLiteral("gbPedidoOrigem"));
    gbPedidoOrigem->SetCaption(QStringLiteral("Pedido Origem"));
    auto* g = new QGridLayout(gbPedidoOrigem);
    // One entry per line of the group box: the caption, the object name and the address of the
    // member pointer, through which the loop stores the label it creates.
    struct Linha {
        const char *rotulo, *nome;
        Label** valor;
    };
    int i = 0;
    for (const Linha& r : {Linha{"Empresa", "txtEmpresa", &txtEmpresa}, Linha{"Pedido", "txtPedido", &txtPedido},
                           Linha{"Agente", "txtAgente", &txtAgente}, Linha{"Cliente", "txtCliente", &txtCliente},
                           Linha{"Categoria", "txtCategoria", &txtCategoria}, Linha{"Total Pedido", "txtTotalPedido", &txtTotalPedido}}) {
        g->addWidget(new Label(gbPedidoOrigem, {}, QString::fromUtf8(r.rotulo)), i, 0);
        *r.valor = new Label(gbPedidoOrigem, QString::fromLatin1(r.nome));
        SetFontColor(*r.valor, QColor(0x00, 0x00, 0x80));
        QFont f = (*r.valor)->font();
        f.setBold(true);
        (*r.valor)->setFont(f);
        // The row number advances after both labels are placed, so "Empresa" takes grid row 0 and
        // "Total Pedido" row 5.
        g->addWidget(*r.valor, i++, 1);
    }
    g->setColumnStretch(1, 1);
    l->addWidget(gbPedidoOrigem, 0, 0, 1, 2);
    l->addWidget(new Label(Panel_Client, QStringLiteral("lblEmpresaDestino"), QStringLiteral("Empresa Destino")), 1, 0);
    ComboEmpresa = new ComboBox(Panel_Client, QStringLiteral("ComboEmpresa"));
    ComboEmpresa->setMaxVisibleItems(5);
    l->addWidget(ComboEmpresa, 1, 1);
    l->setColumnStretch(1, 1);
}

// Keeps a pointer to the caller's dataset, not a copy of the row. The dataset must stay open on
// the same record while the dialog is in use, or the confirmation would act on another order.
void TF_DigitacaoPedidoMover::MovePedido(const velmo::telas::MovePedido& pedido) {
    pedido_ = pedido.pedido;
    razaoEmpresa_ = pedido.razaoEmpresa;
    vDesfazer = pedido.desfazer;
}

// Gives an empty text when no dataset was handed over; a caller that converts it with toLongLong
// then gets 0.
QString TF_DigitacaoPedidoMover::campo(const char* nome) const {
    return pedido_ ? pedido_->FieldByName(QString::fromLatin1(nome)).AsString() : QString();
}

// Goes from combo position to query row, as item 0 is record 1. Although const, it moves the
// cursor of Q_Empresa. move() is its user here; the undo takes its target from
// CODIGO_EMPRESA_MOVIDO.
long long TF_DigitacaoPedidoMover::EmpresaEscolhida() const {
    const int i = ComboEmpresa->ItemIndex();
    if (i < 0 || !Q_Empresa->Active() || Q_Empresa->IsEmpty()) return 0;
    Q_Empresa->SetRecNo(i + 1);
    return Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
}

void TF_DigitacaoPedidoMover::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // Nothing can be shown or moved without an order, and the total below is read through pedido_
    // without a further test.
    if (!pedido_) rtl::Abort();
    const QString tracos = QStringLiteral(" - ");
    txtEmpresa->setText(campo("CODIGO_EMPRESA") + tracos + razaoEmpresa_);
    txtPedido->setText(campo("NUMERO_PEDIDO"));
    txtAgente->setText(campo("CODIGO_ENTIDADE_REPRESENTANTE") + tracos + campo("NOME_FANTASIA_REPRESENTANTE"));
    txtCliente->setText(campo("CODIGO_ENTIDADE_CLIENTE") + tracos + campo("NOME_FANTASIA_CLIENTE"));
    txtCategoria->setText(campo("SEQUENCIAL_CATEGORIA_PEDIDO") + tracos + campo("DESCRICAO_CATEGORIA"));
    txtTotalPedido->setText(pedido_->FieldByName(QStringLiteral("VALOR_TOTAL_GRID")).DisplayText());
    Q_Empresa->Close();
    // The parameter keeps the order's own company out of the list, so an order cannot be moved to
    // where it already is.
    Q_Empresa->ParamByName(QStringLiteral("CODIGO_EMPRESA_ORIGEM")).setValue(campo("CODIGO_EMPRESA").toLongLong());
    Q_Empresa->Open();
    QStringList nomes;
    for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next()) nomes << Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    ComboEmpresa->SetItems(nomes);
    const QString movido = campo("CODIGO_EMPRESA_MOVIDO");
    if (vDesfazer && !movido.isEmpty()) {
        // The copy can only go back where it came from, listed or not.
        int i = -1;
        // Looks for the source company by its code and turns the record number into a combo
        // position: record 3 gives item 2.
        for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next())
            if (Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString() == movido) i = Q_Empresa->RecNo() - 1;
        // The list holds just the companies permitted to the user, so the source may be missing.
        // Its bare code is added for display, and desfaz still checks the permission before it
        // changes anything.
        if (i < 0) {
            ComboEmpresa->addItem(movido);
            i = ComboEmpresa->count() - 1;
        }
        ComboEmpresa->SetItemIndex(i);
        ComboEmpresa->setEnabled(false);
    } else {
        // With no company to offer, position -1 makes EmpresaEscolhida return 0, and move() then
        // asks for a destination.
        ComboEmpresa->SetItemIndex(nomes.isEmpty() ? -1 : 0);
        ComboEmpresa->setEnabled(true);
    }
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick(QObject*) {
    if (vDesfazer)
        desfaz();
    else
        move();
}

// Cancelling the source and making the copy are both left to the procedure. A "No" to the question
// returns with the dialog still open and nothing changed.
void TF_DigitacaoPedidoMover::move() {
    const long long destino = EmpresaEscolhida();
    if (destino == 0) {
        Recusa(QStringLiteral("Informe a Empresa Destino!"), MsgDlgType::mtWarning);
    }
    if (MessageDlg(QStringLiteral("O Pedido ") + campo("NUMERO_PEDIDO") + QStringLiteral(" será cancelado na Empresa ") + campo("CODIGO_EMPRESA") +
                       QStringLiteral(" e será movido para a Empresa ") + QString::number(destino) + QStringLiteral(". Confirma a operação?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The move commits by itself; a caller's pending work becomes permanent with it.
    platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        Sql(Blk_MoverPedidoEmpresa_SQL, {{"SEQUENCIAL_PEDIDO_ORIGEM", campo("SEQUENCIAL_PEDIDO").toLongLong()}, {"CODIGO_EMPRESA_DESTINO", destino}})
            .Exec();
    });
    Close();
}

// Asks first, then refuses an order that is on a load, and after that checks permissions, deletes
// the copy and reactivates the source within one commit.
void TF_DigitacaoPedidoMover::desfaz() {
    const QString numero = campo("NUMERO_PEDIDO");
    const QString origem = campo("CODIGO_EMPRESA_MOVIDO");
    if (MessageDlg(QStringLiteral("O Pedido ") + numero + QStringLiteral(" será excluído na Empresa ") + campo("CODIGO_EMPRESA") +
                       QStringLiteral(" e será reativado para a Empresa ") + origem + QStringLiteral(". Confirma a operação?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // A copy with a load number above 0 must be taken off that load before it can be deleted.
    if (pedido_->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat() > 0) {
        Recusa(QStringLiteral("Atenção! O pedido ") + numero + QStringLiteral(" está adicionado ao Romaneio ") + campo("SEQUENCIAL_ROMANEIO") +
                   QStringLiteral(". Para que seja possível desfazer a transferência de empresa, remova o pedido da carga."),
               MsgDlgType::mtWarning);
    }
    try {
        // Undoing commits by itself, all or nothing; a caller's pending work becomes permanent with it.
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            const long long copia = campo("SEQUENCIAL_PEDIDO").toLongLong();
            const long long empresaCopia = campo("CODIGO_EMPRESA").toLongLong();
            {
                Sql s(QString::fromUtf8(Q_EmpresaPermitida_SQL));
                // Both companies must be permitted. With the copy in 5 and the source in 2, a user
                // who has just company 5 gets a count of 1, and the exception ends the undo before
                // the first delete.
                if (s.Bind("EMPRESA1", empresaCopia).Bind("EMPRESA2", origem.toLongLong()).Open().Fields(0).AsInteger() != 2)
                    throw rtl::Exception(QStringLiteral("Atenção! Usuário sem permissão para a empresa %1 ou %2.").arg(empresaCopia).arg(origem));
            }
            // Items and integration rows go before the order they belong to, all found by the key
            // of the copy.
            Sql(QString::fromUtf8(Del_ItensPedidoMovido_SQL)).Bind("SEQUENCIAL_PEDIDO", copia).Exec();
            Sql(QString::fromUtf8(Del_IntegracaoPedidoMovido_SQL)).Bind("SEQUENCIAL_PEDIDO", copia).Exec();
            Sql(QString::fromUtf8(Del_PedidoMovido_SQL)).Bind("SEQUENCIAL_PEDIDO", copia).Bind("CODIGO_EMPRESA", empresaCopia).Exec();
            // Puts the source back in the state recorded in SITUACAO_MOVIDO. The returned row
            // count is what proves that the source was there.
            const long long reativados = Sql(QString::fromUtf8(Upd_ReativaPedidoOrigem_SQL))
                                             .Bind("SITUACAO", campo("SITUACAO_MOVIDO"))
                                             .Bind("CODIGO_EMPRESA", origem.toLongLong())
                                             .Bind("NUMERO_PEDIDO", numero)
                                             .Exec();
            // Deleting the copy of a source that is gone would lose the order.
            if (reativados != 1)
                throw rtl::Exception(QStringLiteral("Atenção! Pedido de origem não encontrado. Nada foi desfeito."));
        });
    } catch (const rtl::EAbort&) {
        // A silent abort is passed on as it is, so it does not reach the handler below and appear
        // as an error message.
        throw;
    } catch (const std::exception& e) {
        Recusa(QString::fromUtf8(e.what()), MsgDlgType::mtError);
    }
    Close();
}

}  // namespace orders
