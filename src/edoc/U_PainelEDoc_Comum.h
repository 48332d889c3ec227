#pragma once
// What both e-document panels write the same way: a line of the progress memo, the text of the
// communication-failure panel, the expired-certificate text of a server answer and the list of
// contingency motives.
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

#include "edoc/U_PainelEDoc_Base.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace edoc {

// Appends the text as one line of the memo, in the colour (bold unless black), and scrolls to
// it. `revisao` remembers the memo as the last line left it, so an empty last line still counts
// as text and the next one goes under it.
void escreveLinhaProgresso(platform::ui::Memo& memo, int& revisao, const QString& texto, TColor cor);
// The failure panel's text: up to 99 characters in bold size 12, centred under two empty lines;
// a longer one in size 8, left-aligned.
void escreveFalhaComunicacao(platform::ui::Memo& memo, const QString& texto);
// "Atenção! " + the 43 characters from "CERTIFICADO VENCIDO EM" (any case) of an answer; empty
// when the answer tells of no expired certificate.
QString textoCertificadoVencido(const QString& resposta);
// The motives of a text separated by ";", each trimmed, blanks left out.
QStringList motivosContingencia(const QString& lista);
// The CT-e mode of the server's "cte/modo?getconfig" answer: in contingency when it names
// MODOOPERACAO=FSDA (any case), and then the environment the answer gives ('2': homologation).
struct ModoCTeServidor {
    bool contingencia = false;
    bool homologacao = false;
};
ModoCTeServidor lerModoCTe(const QString& resposta);
// The certificate's warning for the days left before it expires; empty from `limite` days on.
QString avisoVencimentoCertificado(long long dias, long long limite);

// The grids of the panels' lists, each filling its tab: the notes of loads ("DBTVRomaneio",
// with the tick column and the hidden note id "DBTVRomaneioID"), one note ("DBGridNFe"), a cattle
// order's notes ("DBTVOrdemCompra", its id column "DBTVOrdemCompraIdNotaFiscal") and a supplier's
// imported document ("DBGridDFe").
platform::ui::Grid* gradeRomaneio(platform::ui::TabSheet* aba, platform::ui::DataSource* ds);
platform::ui::Grid* gradeNFe(platform::ui::TabSheet* aba, platform::ui::DataSource* ds);
platform::ui::Grid* gradeOrdemCompra(platform::ui::TabSheet* aba, platform::ui::DataSource* ds);
platform::ui::Grid* gradeDFe(platform::ui::TabSheet* aba, platform::ui::DataSource* ds);

// Ticks a list's rows in the grid's order: each grid row's key is found in the list (reopened
// first when asked) and its SEL set to what `marca` gives for the current value and the row.
void marcaLinhasLista(platform::db::Query& lista, platform::ui::Grid& grid, const QString& campoChave, bool reabrir,
                      const std::function<QVariant(const QVariant& atual, int linha)>& marca);

// A mode list's items drawn by a panel's handler at a fixed height; the delegate carries its name.
class DesenhoItemLista : public QStyledItemDelegate {
public:
    using Desenho = std::function<void(QPainter& canvas, int indice, const QRect& rect, bool selecionado)>;
    DesenhoItemLista(const QString& nome, Desenho desenho, QObject* dono);
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
    Desenho desenho_;
};
// Gives the combo the drawn items (desenhar) or its plain ones, once per change.
void estiloDesenhado(platform::ui::ComboBox& combo, bool desenhar, const QString& nome, const DesenhoItemLista::Desenho& desenho);

// The commitment term: the company's template (ID_DOCUMENTO_TERMO_COMPROMISSO of the sales
// parameters, opened for `empresa` when closed) printed without its screen for the distinct loads
// of the notes `selecionarNotas` files under key 1, one per line of SEQUENCIAL_ROMANEIO. No
// template: the warning and a silent abort; no load: nothing printed.
void imprimirTermoCompromisso(platform::db::Query& parametrosVendas, long long empresa, const std::function<void()>& selecionarNotas);

}  // namespace edoc
