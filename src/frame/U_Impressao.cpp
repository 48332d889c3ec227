#include "frame/U_Impressao.h"

#include <map>
#include <string>

#include "platform/ui/Dialogs.h"

namespace velmo {

namespace {

std::map<std::string, RotinaImpressao>& tabelaImpressao() {
    static std::map<std::string, RotinaImpressao> t;
    return t;
}

const RotinaImpressao& rotinaDaForma(TipoDocumento tipo, const QString& nome, FormaArgumentos forma) {
    const RotinaImpressao& r = LocalizaRotinaImpressao(nome);
    // A routine written for another argument form or another document would read the wrong
    // things from the site's arguments: not called.
    if (r.forma != forma || r.tipo != tipo) throw ErroCarregandoDll();
    return r;
}

}  // namespace

void RegistraRotinasImpressao(const RotinaImpressao* rotinas, std::size_t quantidade) {
    for (std::size_t i = 0; i < quantidade; ++i)
        if (rotinas[i].nome) tabelaImpressao()[rotinas[i].nome] = rotinas[i];
}

const RotinaImpressao& LocalizaRotinaImpressao(const QString& nomeConfigurado) {
    const QString nome = nomeConfigurado.trimmed();
    if (nome.isEmpty()) throw ErroCarregandoDll();
    // Names are single-byte text; one with other characters names no routine.
    for (QChar c : nome)
        if (c.unicode() > 127) throw ErroCarregandoDll();
    const auto& t = tabelaImpressao();
    auto it = t.find(nome.toStdString());
    // A row whose routine is not built yet has nothing to call.
    if (it == t.end() || !it->second.funcao) throw ErroCarregandoDll();
    return it->second;
}

void ExecutaImpressao(TipoDocumento tipo, const QString& nome, void* variavelTela) {
    reinterpret_cast<ExportFormaA>(rotinaDaForma(tipo, nome, FormaArgumentos::A).funcao)(variavelTela);
}

void ExecutaImpressao(TipoDocumento tipo, const QString& nome, QObject* dono,
                      platform::print::DotMatrixPrinter* impressora) {
    reinterpret_cast<ExportFormaB>(rotinaDaForma(tipo, nome, FormaArgumentos::B).funcao)(dono, impressora);
}

void ExecutaImpressao(TipoDocumento tipo, const QString& nome, platform::db::Query** campoConsulta,
                      platform::print::DotMatrixPrinter** campoImpressora) {
    reinterpret_cast<ExportFormaC>(rotinaDaForma(tipo, nome, FormaArgumentos::C).funcao)(campoConsulta,
                                                                                          campoImpressora);
}

void ExecutaImpressao(TipoDocumento tipo, const QString& nome, QObject* dono, platform::print::DotMatrixPrinter* impressora,
                      double chave) {
    reinterpret_cast<ExportFormaD>(rotinaDaForma(tipo, nome, FormaArgumentos::D).funcao)(dono, impressora, chave);
}

bool ImprimeOuAvisa(const QString& mensagem, const std::function<void()>& chamada) {
    try {
        chamada();
        return true;
    } catch (const ErroCarregandoDll&) {
        platform::ui::MessageDlg(mensagem, platform::ui::MsgDlgType::mtError, platform::ui::mbOK);
        return false;
    }
}

}  // namespace velmo
