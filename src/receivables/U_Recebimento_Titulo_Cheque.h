#pragma once
// "Detalhes Recebimento": the settlement of the settlement screen's work rows by the customer's
// pre-dated cheques. The clerk checks the receiving account, reviews or drops work rows and
// enters the cheques (each one committed when saved by the entry dialog); confirmed with equal
// totals, one cheque receipt per work row and one link per pair (receipt, cheque) are written in
// one short transaction (or a savepoint of the caller's), nothing else. No transaction is held
// while the dialog waits for the clerk. Cancelled, the cheques saved are deleted again.
#include <QPointer>

#include "frame/U_FiltroGlobal.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace receivables {

class TF_Recebimento_Titulo_Banco_Detalhe;
class TF_Recebimento_Titulo_Cheque_Detalhe;

class TF_Recebimento_Titulo_Cheque : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Cheque(Form* owner = nullptr);
    ~TF_Recebimento_Titulo_Cheque() override;

    // "N" a new settlement; anything else opens it to view and change only.
    QString operacao_cheque = QStringLiteral("N");
    // "N" while a cheque is added, "A" while one is changed.
    QString operacao;
    qint64 seq_conta = 0;

    platform::ui::Edit* Edit3;  // "Conta"
    platform::ui::SpeedButton* b_conta;
    platform::ui::Label *Label_NomeConta, *Label_Banco, *Label_NomeBanco, *Label_Agencia, *Label_NomeAgencia;
    platform::ui::Grid* DBGrid1;  // work rows
    platform::ui::Label* Label_Total;
    platform::ui::SpeedButton *b_modifica, *b_exclui;
    platform::ui::DataSource* DS_Cheque_Pre;
    platform::ui::Grid* DBGrid2;  // "Cheques"
    platform::ui::Label* Label_Total_Cheque;
    platform::ui::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;  // "Adiciona", "Modifica", "Exclui"
    platform::ui::PopupMenu *PopupMenu_Linhas, *PopupMenu_Cheques;
    platform::ui::MenuItem *Modifica1, *Exclui1, *Adiciona2, *Modifica2, *Exclui2;

    void FormShow(QObject* sender);
    // The account of the number typed; false (after the message, with `mensagens`) when none.
    bool Edit3Exit(bool mensagens);
    void b_contaClick(QObject* sender);
    void b_modificaClick(QObject* sender);
    void b_excluiClick(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    // "Adiciona" off once a settlement of several titles has its cheque.
    void AtualizaAdiciona();
    rtl::Decimal Valor_Total_Cheque();
    // The work total as the database holds it.
    rtl::Decimal AtualizaTotal();
    void B_OKClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender) override;
    // Deletes the cheques saved, at once (all or none), then drops the work rows in the cache.
    void Cancelar_Operacao();

    TF_Recebimento_Titulo_Cheque_Detalhe* Detalhe() const;

private:
    QVariant empresaDoTitulo() const;
    QVariant tipoBaixa() const;
    rtl::Decimal totalLinhas();
    // Owned: freed with this form, before its destructor runs.
    QPointer<TF_Recebimento_Titulo_Banco_Detalhe> linha_;
    QPointer<TF_Recebimento_Titulo_Cheque_Detalhe> detalhe_;
    bool fechando_ = false;
};

extern platform::ui::GlobalForm<TF_Recebimento_Titulo_Cheque> F_Recebimento_Titulo_Cheque;

// Registers the cheque dialog with the screen registry (the library's start-up calls it).
void RegistraRecebimentoTituloCheque();

}  // namespace receivables
