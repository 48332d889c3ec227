#pragma once
// "Detalhe Recebimento Cheque": one pre-dated cheque of a settlement (the current row of the
// settlement screen's Q_Cheque_Pre), typed or read from its magnetic line: by a reader on a
// serial port of the station's settings, or by a reader that types the line into the bar-code
// field. Saving posts, applies and commits the cheque at once (record protocol).
#include "frame/C_DetailGrid2.h"
#include "platform/rtl/Decimal.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/DataControls.h"

namespace receivables {

class TF_Recebimento_Titulo_Cheque_Detalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Cheque_Detalhe(Form* owner = nullptr);

    int utiliza_leitor_cheque = 0;
    // Set by the cheque dialog: the first cheque of the settlement proposes the whole net total.
    bool mostra_valor = false;
    // The station's reader: "S" serial, "L" typing into the bar-code field.
    QString Tipo_Leitor;

    platform::ui::DataSource* DS_Cheque_Pre;
    platform::ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit12, *DBEdit5, *DBEdit4;  // bank, agency, account, species, number, bar code
    platform::ui::DBDateEdit *DBDateEdit1, *DBDateEdit2;  // "Vencimento Original", "Vencimento"
    platform::ui::DBEdit *DBEdit_Cliente, *DBEdit_Empenho, *DBEdit_Portador;
    platform::ui::DBNumberEdit* DBEdit_Valor;
    platform::ui::Label *Label_Banco, *Label_Cliente, *Label_Empenho, *Label_Titulo_Empenho;
    platform::ui::DBText* Label_Especie;  // DESCRICAO_ESPECIE
    platform::ui::SpeedButton *b_banco, *B_Especie, *B_CodigoBarra, *B_Porta;
    platform::serial::ComPort* ComPort1;
    platform::serial::ComDataPacket* ComDataPacket1;
    platform::serial::ComLed* ComLed1;

    void FormShow(QObject* sender) override;
    // The station's reader; false, after the message, when its port cannot be set or opened.
    bool ConfiguraLeitor();
    void B_PortaClick(QObject* sender);
    void ComPortAfterOpen();
    void ComPortAfterClose();
    // A packet of the port: read only while this dialog is the active window.
    void ComDataPacket1Packet(QObject* sender, const QString& str);
    // Splits a magnetic line into the cheque's fields.
    void LeCheque(const QString& linha);
    void DBEdit4Exit(QObject* sender);
    void B_CodigoBarraClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void b_bancoClick(QObject* sender);
    void B_EspecieClick(QObject* sender);
    void DBEdit12Exit(QObject* sender);
    void DBDateEdit1Exit(QObject* sender);
    void DBDateEdit2Exit(QObject* sender);
    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;

private:
    bool inserindo() const;
    void venceAntesDeHoje(platform::ui::DBDateEdit* campo);
};

extern platform::ui::GlobalForm<TF_Recebimento_Titulo_Cheque_Detalhe> F_Recebimento_Titulo_Cheque_Detalhe;

}  // namespace receivables
