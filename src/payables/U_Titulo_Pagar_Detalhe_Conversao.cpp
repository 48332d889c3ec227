// The payable title screen's conversion tab: the origin and destination titles of the conversion
// the title took part in.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_SQL.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSet;

// Both grids come from the same local builder, so origin and destination share columns, widths and
// highlight. The queries and their data sources are made first because the header texts and the
// grids bind to the sources while they are built.
void TF_Titulo_Pagar_Detalhe::montaConversao() {
    const auto consulta = [this](const char* nome, const char* sql) {
        platform::db::Query* q = velmo::CriaConsulta(this, nome, sql);
        // The formats are set after an open, when the fields can be looked up. FindField may give
        // null, so a query without one of the two columns just skips it.
        q->AfterOpen = [](DataSet& d) {
            for (const char* n : {"VALOR", "VALOR_CONVERSAO"})
                if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.00;-,0.00");
        };
        return q;
    };
    Q_ConversaoOrigem = consulta("Q_ConversaoOrigem", Q_ConversaoOrigem_SQL);
    Q_ConversaoDestino = consulta("Q_ConversaoDestino", Q_ConversaoDestino_SQL);
    DS_ConversaoOrigem = new DataSource(this, QStringLiteral("DS_ConversaoOrigem"), Q_ConversaoOrigem);
    DS_ConversaoDestino = new DataSource(this, QStringLiteral("DS_ConversaoDestino"), Q_ConversaoDestino);
    auto* v = new QVBoxLayout(tbs_Conversao);
    auto* h = new QHBoxLayout;
    // The three header texts read the destination source, so they show the conversion number, date
    // and value of that query's current row, even while the user moves through the origin grid.
    const auto cabecalho = [this, h](const char* rotulo, const char* nome, const char* campo) {
        h->addWidget(new Label(tbs_Conversao, QString(), QString::fromUtf8(rotulo)));
        auto* t = new DBText(tbs_Conversao, QString::fromLatin1(nome), DS_ConversaoDestino, QString::fromLatin1(campo));
        t->setMinimumWidth(90);
        h->addWidget(t);
        return t;
    };
    DBText_Conversao = cabecalho("Conversão", "DBText_Conversao", "CONVERSAO");
    DBText_DataConversao = cabecalho("Data", "DBText_DataConversao", "DATA");
    DBText_ValorConversao = cabecalho("Valor", "DBText_ValorConversao", "VALOR_CONVERSAO");
    h->addStretch(1);
    v->addLayout(h);
    const Qt::Alignment dir = Qt::AlignRight | Qt::AlignVCenter;
    // The style handler set below outlives this method, so it takes ds by copy; a reference to the
    // parameter would be dead by the time a cell is painted.
    const auto grade = [this, dir](const char* nome, DataSource* ds) {
        auto* g = new DBGrid(tbs_Conversao, QString::fromLatin1(nome), ds);
        g->ReadOnly = true;
        AddColumns(g, {{.Caption = "Chave", .FieldName = "CHAVE", .Width = 70},
                       {.Caption = "Fornecedor", .FieldName = "FORNECEDOR", .Width = 220},
                       {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
                       {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
                       {.Caption = "Valor", .FieldName = "VALOR", .Width = 90, .Alignment = dir},
                       {.Caption = "Local", .FieldName = "LOCAL", .Width = 45},
                       {.Caption = "Empresa", .FieldName = "EMPRESA", .Width = 55},
                       {.Caption = "Número Título", .FieldName = "NUMERO_TITULO", .Width = 100},
                       {.Caption = "Conversão", .FieldName = "CONVERSAO", .Width = 70},
                       {.Caption = "Data", .FieldName = "DATA", .Width = 80},
                       {.Caption = "Esp", .FieldName = "ESP", .Width = 45}});
        // The title on the screen in navy bold; a selected cell of the focused grid in white.
        g->OnCellStyle = [this, ds](Grid& grid, const GridCell& c) {
            GridCellStyle estilo;
            estilo.Bold = false;
            // The selection is tested first and returns at once, so the title's own row gives up
            // its navy bold while it is selected in the focused grid.
            if (c.Selected && grid.View()->hasFocus()) {
                estilo.Text = QColor(Qt::white);
                return estilo;
            }
            DataSet* d = ds->DataSet();
            // Stays null when the source has no data set, the query is closed or the column is
            // absent; the row is then painted plain black.
            platform::db::Field* chave = d && d->Active() ? d->FindField(QStringLiteral("CHAVE")) : nullptr;
            const QVariant titulo = lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
            // RecordRaw reads the row being painted, so the current record stays where it is. The
            // null test on the title matters because a null converts to 0: without it, a title
            // with no key yet would match a row whose CHAVE is also empty.
            const bool oTitulo = chave && !titulo.isNull() && d->RecordRaw(c.Record, chave->Index()).toLongLong() == titulo.toLongLong();
            estilo.Text = oTitulo ? QColor(Qt::darkBlue) : QColor(Qt::black);
            estilo.Bold = oTitulo;
            return estilo;
        };
        return g;
    };
    v->addWidget(new Label(tbs_Conversao, QString(), QStringLiteral("Origem")));
    // Both grids get stretch 1 and so share the spare height equally, while the labels and the
    // header keep their own.
    v->addWidget(DBGrid_ConversaoOrigem = grade("DBGrid_ConversaoOrigem", DS_ConversaoOrigem), 1);
    v->addWidget(new Label(tbs_Conversao, QString(), QStringLiteral("Destino")));
    v->addWidget(DBGrid_ConversaoDestino = grade("DBGrid_ConversaoDestino", DS_ConversaoDestino), 1);
}

}  // namespace payables
