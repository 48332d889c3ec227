#pragma once
// Prints the orders the order browser picked: the sale, distribution and model-B band reports
// in the preview or on the printer, or the 80-column dot-matrix page. A real print (not a
// preview) marks the printed orders IMPRESSO = 1, in a statement of its own.
#include "frame/C_Print_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/print/Report.h"

namespace orders {

class TF_DigitacaoPedidoParametroRelatorio : public velmo::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoParametroRelatorio(platform::ui::Form* owner = nullptr);

    enum Layout { Venda, VendaMatricial, Distribuicao };
    enum Formato { Continuo, UmPorPagina, DoisPorPagina };
    int vQtdePedidos = 0;
    platform::ui::Label *Label2;
    platform::ui::RadioGroup *RadioGroup1, *RadioGroup2;
    platform::ui::CheckBox* CheckBox2;
    platform::db::Query *Q_Pedidos, *Q_ItemPedido;
    platform::print::Relatorio *Report1, *Report2, *RepModeloB;
    platform::print::DotMatrixPrinter* RDprint1;
    // How many times a report's logo was read.
    int leiturasLogotipo = 0;

    void ImprimePedidos(const velmo::telas::ImprimePedidos& pedidos);
    void FormShow(QObject* sender) override;
    void RadioGroup1Click(QObject* sender);
    void RadioGroup2Click(QObject* sender);
    void B_ImprimeClick(QObject* sender) override;
    // The report a click chose, after it ran (null for the dot-matrix page).
    platform::print::Relatorio* UltimoRelatorio() const { return ultimo_; }
    // Whether the divergence notice shows under every order of the current print.
    bool AvisoDivergencia() const { return divergencia_; }
    void ImprimePedidoMatricial(int s);

private:
    QString modelo_;
    bool divergencia_ = false;
    bool impressao_ = false;
    bool logoCarregado_ = false;
    QImage logo_;
    platform::print::Relatorio* ultimo_ = nullptr;
    void reabreItens();
    void imprimeMatricial(bool imprimir);
    platform::print::Relatorio* criaRelatorio(const QString& nome, int modelo);
    void inicioRelatorio(platform::print::Relatorio& r, const QString& imagem);
    void marcaImpressos();
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoParametroRelatorio> F_DigitacaoPedidoParametroRelatorio;

void RegistraParametroRelatorioPedido();

}  // namespace orders
