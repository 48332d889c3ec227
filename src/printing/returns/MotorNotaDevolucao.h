#pragma once
// The return-note print engine: prints the customer returns selected under key 0 on a layout's
// form, one page per return, and closes each unprinted return under its entry-note number.
//
// The run refuses to start inside an open transaction. Its closings are one transaction, with a
// savepoint per return, committed only once the printer took the job (a preview closed unprinted
// commits nothing). Before a return is drawn its printed lines are counted: a return over the
// layout's capacity is not drawn; the pages before it are sent and their closings committed, the
// message shows and the run ends with a silent abort. A failure inside a return drops that
// return's pages; the earlier pages are sent and committed, and the error passes on.
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "printing/returns/LayoutNotaDevolucao.h"

class QObject;
namespace platform::db {
class Database;
class Query;
}

namespace printing {

class MotorNotaDevolucao {
public:
    MotorNotaDevolucao(QObject* dono, platform::print::DotMatrixPrinter& impressora, const LayoutNotaDevolucao& layout);
    ~MotorNotaDevolucao();
    MotorNotaDevolucao(const MotorNotaDevolucao&) = delete;
    MotorNotaDevolucao& operator=(const MotorNotaDevolucao&) = delete;

    void Executa();
    // How long each number drawn in the last run stayed under the company's form lock (from its
    // draw to the end of the run's transaction), in milliseconds.
    const std::vector<double>& TemposBloqueioMs() const { return temposBloqueio_; }

private:
    struct Estado;
    // Runs the layout on these returns of the selection only (a dispatched run).
    void executaSo(const std::vector<qint64>& ids);
    void despacha();
    // Runs `corrida` after the layout's gate: once for the whole call.
    void comPortao(const std::function<void()>& corrida);
    void abreTrabalho();
    bool abreDevolucoes();
    void leiaPropriedade();
    void imprimeDevolucao();
    int linhasImpressas();
    void fecha();
    void imprimeCampos(const std::vector<Campo>& campos, int linha);
    QString textoDoCampo(const Campo& c);
    QString valorNomeado(const QString& nome);
    void imprime(int linha, int coluna, const QString& texto, unsigned fonte);
    void ImprimeTextoLinhas(const QString& texto, int& linha);
    void imprimeCorpoPaginaUnica();
    void imprimeCorpoPaginado();
    void imprimeCorpoOrcamento();
    void imprimeCorpoOrcado();
    void numeraComLotes();
    QString sql(const char* texto) const;
    std::unique_ptr<platform::db::Query> abreReferencias();
    // The forms with each item's reverse CFOP: the tax groups' observations read and counted before
    // the return is drawn, then printed; their named values and conditions (none: not theirs).
    bool cabemObservacoesGrupo();
    void imprimeObservacoesGrupo(int linha);
    void ImprimeTextoTresLinhas(const QString& texto, int& linha);
    std::optional<QString> valorCfopReverso(const QString& nome);
    std::optional<bool> condicaoCfopReverso(const QString& nome);

    QObject* dono_;
    platform::print::DotMatrixPrinter& imp_;
    const LayoutNotaDevolucao& layout_;
    platform::db::Database* db_;
    Estado* e_;
    std::vector<double> temposBloqueio_;
};

}  // namespace printing
