// Paints a 10,000-row grid whose letters take one of three colours computed per cell from a
// field, page by page offscreen, and prints that time beside the least the same work needs: the
// same pages drawn bare with a painter (every shown field's text read, the same colour computed
// and the text drawn in its cell, the row lines and the header as plain lines). No database needed.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

using Clock = std::chrono::steady_clock;
using namespace platform::ui;
using namespace platform::db;

static double segundos(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

static QColor corDaSituacao(int situacao) {
    static const QColor cores[] = {QColor(0xFF, 0, 0), QColor(0x1E, 0x90, 0xFF), QColor(0, 0x80, 0)};
    return cores[situacao % 3];
}

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    constexpr int kLinhas = 10000;
    auto* form = Form::Create<Form>(nullptr);
    form->resize(900, 640);
    auto* t = new MemTable(form);
    t->AddFieldDef("NUMERO", FieldType::Integer);
    t->AddFieldDef("NOME", FieldType::String, 40);
    t->AddFieldDef("VALOR", FieldType::Numeric);
    t->AddFieldDef("SITUACAO", FieldType::Integer);
    t->Open();
    for (int i = 0; i < kLinhas; ++i) {
        t->Append();
        t->FieldByName("NUMERO").SetAsInteger(i + 1);
        t->FieldByName("NOME").SetAsString(QStringLiteral("Cliente %1").arg((i * 7919) % kLinhas));
        t->FieldByName("VALOR").SetAsNumeric(QString::number(i * 1.25, 'f', 2));
        t->FieldByName("SITUACAO").SetAsInteger(i % 7);
        t->Post();
    }
    t->First();
    t->FieldByName("VALOR").DisplayFormat = QStringLiteral(",0.00");

    // The bare walk: the shown fields' texts and the colour of every row.
    auto b0 = Clock::now();
    long long soma = 0;
    const int campos[] = {t->FieldByName("NUMERO").Index(), t->FieldByName("NOME").Index(), t->FieldByName("VALOR").Index()};
    const int situacao = t->FieldByName("SITUACAO").Index();
    for (int r = 0; r < kLinhas; ++r) {
        for (int f : campos) soma += t->Fields(f).DisplayTextOf(t->RecordRaw(r, f)).size();
        soma += corDaSituacao(t->Fields(situacao).ValueOf(t->RecordRaw(r, situacao)).toInt()).red();
    }
    // The same pages drawn bare: the shown fields' texts in their cells, coloured, under a header.
    {
        QImage folha(QSize(898, 638), QImage::Format_ARGB32_Premultiplied);
        const int altura = 20, linhasPorPagina = (638 - altura) / altura + 1;
        const int larguras[] = {80, 300, 120};
        const char* titulos[] = {"Número", "Nome", "Valor"};
        for (int topo = 0; topo < kLinhas; topo += linhasPorPagina - 1) {
            QPainter p(&folha);
            p.fillRect(folha.rect(), Qt::white);
            int x = 0;
            for (int c = 0; c < 3; ++c) {
                p.drawText(QRect(x, 0, larguras[c], altura), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(titulos[c]));
                x += larguras[c];
            }
            for (int r = topo, y = altura; r < std::min(kLinhas, topo + linhasPorPagina); ++r, y += altura) {
                p.setPen(corDaSituacao(t->Fields(situacao).ValueOf(t->RecordRaw(r, situacao)).toInt()));
                x = 0;
                for (int c = 0; c < 3; ++c) {
                    const QString texto = t->Fields(campos[c]).DisplayTextOf(t->RecordRaw(r, campos[c]));
                    soma += texto.size();
                    p.drawText(QRect(x + 2, y, larguras[c] - 4, altura),
                               (c == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, texto);
                    x += larguras[c];
                }
                p.setPen(Qt::lightGray);
                p.drawLine(0, y + altura - 1, x, y + altura - 1);
            }
        }
    }
    auto b1 = Clock::now();

    auto* g = new Grid(form, QStringLiteral("cxGrid1"), new DataSource(form, QStringLiteral("DS"), t));
    g->setGeometry(0, 0, 900, 640);
    AddColumns(g, {{.Caption = "Número", .FieldName = "NUMERO", .Width = 80},
                   {.Caption = "Nome", .FieldName = "NOME", .Width = 300},
                   {.Caption = "Valor", .FieldName = "VALOR", .Width = 120, .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
    AddHiddenColumns(g, {"SITUACAO"});
    g->OnCellStyle = [](Grid& grade, const GridCell& c) -> GridCellStyle {
        if (c.Selected) return {.Text = QColor(Qt::white), .Background = QColor(0x0A, 0x24, 0x6A)};
        return {.Text = corDaSituacao(grade.Value(c.Record, QStringLiteral("SITUACAO")).toInt())};
    };
    form->Show();
    QApplication::processEvents();

    // Every row painted once: page after page of the view rendered offscreen.
    auto t0 = Clock::now();
    QTableView* v = g->View();
    QImage pagina(v->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int paginas = 0;
    for (int topo = 0; topo < kLinhas;) {
        v->scrollTo(v->model()->index(topo, 0), QAbstractItemView::PositionAtTop);
        QPainter p(&pagina);
        v->viewport()->render(&p);
        p.end();
        ++paginas;
        const int fim = v->rowAt(v->viewport()->height() - 1);
        topo = fim < 0 ? kLinhas : std::max(topo + 1, fim);
    }
    auto t1 = Clock::now();

    const bool colorida = pagina.pixelColor(0, 0).isValid();
    form->Free();
    const double grade_s = segundos(t0, t1), walk_s = segundos(b0, b1);
    std::printf("rows %d in %d pages (painted %s, checksum %lld)\n", kLinhas, paginas, colorida ? "yes" : "no", soma);
    std::printf("bare pages (texts, colours and lines of every row drawn) %.4f s\n", walk_s);
    std::printf("grid paint (every row, 3 computed colours) %.4f s\n", grade_s);
    std::printf("ratio %.1f (grid paint/bare pages), %.3f s to paint 10000 rows\n", grade_s / walk_s, grade_s);
    return grade_s < 10.0 ? 0 : 2;
}
