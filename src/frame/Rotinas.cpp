#include "frame/Rotinas.h"

#include <dlfcn.h>
#include <openssl/sha.h>

#include <cstring>

#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"

namespace Rotinas {

namespace rotinas_detail {

[[noreturn]] void notADigit(QChar c) {
    throw rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c));
}

int digit(QChar c) {
    if (c < u'0' || c > u'9') notADigit(c);
    return c.unicode() - u'0';
}

QString blanks(int n) { return n > 0 ? QString(n, u' ') : QString(); }

}  // namespace rotinas_detail

using namespace rotinas_detail;

// ---- padding and trimming ------------------------------------------------------------

QString SomenteNumeros(const QString& texto) {
    QString out;
    out.reserve(texto.size());
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') out.append(c);
    return out;
}

QString RemoveEspacosDireita(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == u' ') --n;
    return texto.left(n);
}

QString RemoveEspacosEsquerda(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ') ++i;
    return texto.mid(i);
}

QString RemoveEspacos(const QString& texto) { return RemoveEspacosEsquerda(RemoveEspacosDireita(texto)); }

QString AlinhaDireita(const QString& texto, int largura) {
    return blanks(largura - int(texto.size())) + RemoveEspacos(texto);
}

QString AlinhaEsquerda(const QString& texto, int largura) {
    return RemoveEspacos(texto) + blanks(largura - int(texto.size()));
}

QString ZerosEsquerda(const QString& texto, int largura) {
    return ReplicaCaractere(u'0', largura - int(texto.size())) + RemoveEspacos(texto);
}

QString ReplicaCaractere(QChar caractere, int quantidade) {
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString ReplicaTexto(const QString& texto, int quantidade) {
    return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString Espacos(int quantidade) { return blanks(quantidade); }

QString TrocaCaractere(const QString& texto, QChar caractere, QChar substituto) {
    QString out = texto;
    out.replace(caractere, substituto);
    return out;
}

QString ApagaTexto(const QString& texto, int posicao, int quantidade) {
    if (posicao < 1 || posicao > texto.size() || quantidade <= 0) return texto;
    QString out = texto;
    out.remove(posicao - 1, quantidade);
    return out;
}

QString NomeMes(int mes) {
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (mes < 1 || mes > 12) throw rtl::EConvertError(QStringLiteral("Mês inválido: %1").arg(mes));
    return QString::fromUtf8(nomes[mes - 1]);
}

void DecodificaDataHora(const QDateTime& dataHora, std::uint16_t& ano, std::uint16_t& mes, std::uint16_t& dia,
                        std::uint16_t& hora, std::uint16_t& minuto, std::uint16_t& segundo,
                        std::uint16_t& milissegundo) {
    if (!dataHora.isValid()) throw rtl::EConvertError(QStringLiteral("Data e hora inválida"));
    const QDate d = dataHora.date();
    const QTime t = dataHora.time();
    ano = std::uint16_t(d.year());
    mes = std::uint16_t(d.month());
    dia = std::uint16_t(d.day());
    hora = std::uint16_t(t.hour());
    minuto = std::uint16_t(t.minute());
    segundo = std::uint16_t(t.second());
    milissegundo = std::uint16_t(t.msec());
}

QDate PrimeiroDiaMes(const QDate& data) {
    if (!data.isValid()) throw rtl::EConvertError(QStringLiteral("Data inválida"));
    return QDate(data.year(), data.month(), 1);
}

bool DatasDoPeriodo(int item, const QDate& hoje, QDate& inicial, QDate& final_) {
    const QDate segunda = hoje.addDays(1 - hoje.dayOfWeek());
    const QDate primeiro = PrimeiroDiaMes(hoje);
    switch (item) {
    case Hoje: inicial = final_ = hoje; return true;
    case Ontem: inicial = final_ = hoje.addDays(-1); return true;
    case EstaSemana: inicial = segunda; final_ = hoje; return true;
    case SemanaPassada: inicial = segunda.addDays(-7); final_ = segunda.addDays(-1); return true;
    case EsteMes: inicial = primeiro; final_ = hoje; return true;
    case MesPassado: inicial = primeiro.addMonths(-1); final_ = primeiro.addDays(-1); return true;
    default: return false;
    }
}

QVariant NVL(const QVariant& valor, const QVariant& substituto) { return valor.isNull() ? substituto : valor; }

QString CaminhoModulo() {
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&CaminhoModulo), &info) && info.dli_fname) {
        QString path = QString::fromLocal8Bit(info.dli_fname);
        // The main program reports the name it was started by; make it absolute.
        char resolved[4096];
        if (realpath(info.dli_fname, resolved)) path = QString::fromLocal8Bit(resolved);
        return path;
    }
    return QString();
}

// ---- accents and numbers ---------------------------------------------------------------

QString RemoveAcentos(const QString& texto) {
    // Replacement of each character of the Latin-1 range; 0 keeps the character.
    static const auto tabela = [] {
        struct T {
            char16_t map[256];
        } t{};
        auto set = [&](const char16_t* chars, char16_t to) {
            for (const char16_t* p = chars; *p; ++p) t.map[*p] = to;
        };
        set(u"\"'", u' ');
        set(u"¡", u'I');
        set(u"¢", u'c');
        set(u"£¤©¬±¶¼½¾¿Þ÷þ", u' ');
        set(u"¥ýÿ", u'y');
        set(u"¦ª", u'a');
        set(u"§°º", u'o');
        set(u"²", u'2');
        set(u"³", u'3');
        set(u"µ", u'u');
        set(u"ÀÁÂÃÄÅÆ", u'A');
        set(u"Ç", u'C');
        set(u"ÈÉÊË", u'E');
        set(u"ÌÍÎÏ", u'I');
        set(u"Ð", u'D');
        set(u"Ñ", u'N');
        set(u"ÒÓÔÕÖØ", u'O');
        set(u"ÙÚÛ", u'U');
        set(u"Ý", u'Y');
        set(u"ß", u'b');
        set(u"àáâãäåæ", u'a');
        set(u"ç", u'c');
        set(u"èéêë", u'e');
        set(u"ìíîï", u'i');
        set(u"ñ", u'n');
        set(u"òóôõöø", u'o');
        set(u"ùúû", u'u');
        return t;
    }();
    QString out = texto;
    for (qsizetype i = 0; i < out.size(); ++i) {
        char16_t c = out[i].unicode();
        char16_t to = 0;
        if (c < 256) {
            to = tabela.map[c];
        } else {
            switch (c) {
                case u'Œ': to = u'R'; break;
                case u'œ': to = u'S'; break;
                case u'Š': to = u'S'; break;
                case u'Ÿ': to = u'Y'; break;
                case u'Ž': to = u'Z'; break;
                case u'ž': to = u'z'; break;
                case u'ƒ': to = u'f'; break;
                case u'”': case u'†': case u'‡': to = u' '; break;
                default: break;
            }
        }
        if (to) out[i] = QChar(to);
    }
    return out;
}

QString TiraAcentos(const QString& texto) {
    static const char16_t comAcento[] = u"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜàáâãäçèéêëìíîïñòóôõöùúûü";
    static const char16_t semAcento[] = u"AAAAACEEEEIIIINOOOOOUUUUaaaaaceeeeiiiinooooouuuu";
    QString out = texto;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t* p = std::char_traits<char16_t>::find(comAcento, std::char_traits<char16_t>::length(comAcento),
                                                             out[i].unicode());
        if (p) out[i] = QChar(semAcento[p - comAcento]);
    }
    return out;
}

QString CNPJNumerico(const QString& texto) {
    QString d = SomenteNumeros(texto);
    qsizetype lead = 0;
    while (lead < d.size() - 1 && d[lead] == u'0') ++lead;
    d = d.mid(lead);
    return d.size() >= 14 ? d : QString(14 - d.size(), u'0') + d;
}

double TextoParaValor(const QString& texto, double padrao) {
    QString t = texto;
    t.remove(u'.');
    return rtl::StrToFloatDef(t, padrao);
}

rtl::Decimal TextoParaValor(const QString& texto, const rtl::Decimal& padrao) {
    QString t = texto;
    t.remove(u'.');
    rtl::Decimal d;
    return rtl::TryStrToDecimal(t, d) ? d : padrao;
}

rtl::Decimal Arredonda(int decimais, const rtl::Decimal& valor) { return valor.roundHalfEven(decimais); }

rtl::Decimal TruncaValor(int decimais, const rtl::Decimal& valor) { return valor.round(decimais, rtl::Rounding::Truncate); }

double Arredonda(int decimais, double valor) {
    return rtl::Decimal::fromDouble(valor).roundHalfEven(decimais).toDouble();
}

// ---- check digits ------------------------------------------------------------------------

QString Modulo11(const QString& digitos, int pesoMaximo, bool restoPuro) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digit(digitos[i]) * peso;
        if (++peso > pesoMaximo) peso = 2;
    }
    int r = soma % 11;
    if (restoPuro) return QString::number(r);
    return QString::number(r > 1 ? 11 - r : 0);
}

int DigitoVerificador(const QString& numero, int modulo) {
    if (modulo != 10 && modulo != 11)
        throw rtl::EConvertError(QStringLiteral("Módulo %1 inválido para dígito verificador (use 10 ou 11)").arg(modulo));
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        QChar c = numero[i];
        if (c < u'0' || c > u'9') continue;
        int p = (c.unicode() - u'0') * peso;
        if (modulo == 10) {
            soma += p / 10 + p % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += p;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    if (soma < 1) soma = 0;
    int r = soma % modulo;
    if (r == 0) return 0;
    if (modulo == 10) return 10 - r;
    return r == 1 ? 0 : 11 - r;
}

QString DigitoVerificador7(const QString& numero) {
    if (numero.size() > 7)
        throw rtl::EConvertError(QStringLiteral("'%1' tem mais de 7 dígitos").arg(numero));
    const QString n = QString(7 - numero.size(), u'0') + numero;
    static const int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 7; ++i) soma += digit(n[i]) * pesos[i];
    int r = soma % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

bool ValidaCodigoBarras(const QString& codigo) {
    if (codigo.size() != 44) return false;
    int soma = 0;
    int peso = 2;
    for (int pos = 44; pos >= 1; --pos) {
        if (pos == 5) continue;
        soma += digit(codigo[pos - 1]) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    int r = soma % 11;
    int dv = (r >= 2 && r <= 9) ? 11 - r : 1;
    return dv == digit(codigo[4]);
}

namespace rotinas_detail {

// Modulus 10 of the typed line's fields: weights 2, 1 … from the right, the digits of each
// product added; the distance to the next multiple of ten.
int modulo10Campo(QStringView campo) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = campo.size() - 1; i >= 0; --i) {
        int p = digit(campo[i]) * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

}  // namespace rotinas_detail

QString CodigoBarrasDaLinhaDigitavel(const QString& l) {
    return l.mid(0, 3) + l.mid(3, 1) + l.mid(32, 1) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10) + l.mid(21, 10);
}

bool ValidaLinhaDigitavel(const QString& linha) {
    if (linha.size() != 47) return false;
    for (QChar c : linha) digit(c);
    QStringView l(linha);
    return modulo10Campo(l.mid(0, 9)) == digit(l[9]) && modulo10Campo(l.mid(10, 10)) == digit(l[20]) &&
           modulo10Campo(l.mid(21, 10)) == digit(l[31]) && ValidaCodigoBarras(CodigoBarrasDaLinhaDigitavel(linha));
}

// ---- SHA-1 and radix-64 ------------------------------------------------------------------

namespace rotinas_detail {

QByteArray bytesOf(const QString& texto) {
    QByteArray b;
    b.resize(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        char16_t c = texto[i].unicode();
        if (c > 255)
            throw rtl::EConvertError(
                QStringLiteral("Caractere '%1' fora da faixa de um byte; o texto deve ter só caracteres até o código 255")
                    .arg(texto[i]));
        b[i] = char(c);
    }
    return b;
}

static_assert(sizeof(SHA_CTX) <= sizeof(TSHA1Context::estado), "SHA_CTX does not fit the context");

SHA_CTX* ctx(TSHA1Context& c) { return reinterpret_cast<SHA_CTX*>(c.estado); }

}  // namespace rotinas_detail

// The low-level SHA-1 calls are deprecated in OpenSSL 3 but are the only ones that expose the
// separate steps.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

void SHA1Inicia(TSHA1Context& contexto) {
    std::memset(contexto.estado, 0, sizeof contexto.estado);
    SHA1_Init(ctx(contexto));
}

void SHA1Atualiza(TSHA1Context& contexto, const QByteArray& dados) {
    SHA1_Update(ctx(contexto), dados.constData(), size_t(dados.size()));
}

void SHA1Transforma(TSHA1Context& contexto, const unsigned char* bloco64) { SHA1_Transform(ctx(contexto), bloco64); }

QByteArray SHA1Finaliza(TSHA1Context& contexto) {
    QByteArray out(SHA_DIGEST_LENGTH, Qt::Uninitialized);
    SHA1_Final(reinterpret_cast<unsigned char*>(out.data()), ctx(contexto));
    return out;
}

#pragma GCC diagnostic pop

QByteArray SHA1Texto(const QString& texto) {
    TSHA1Context c;
    SHA1Inicia(c);
    SHA1Atualiza(c, bytesOf(texto));
    return SHA1Finaliza(c);
}

QString SHA1Hex(const QByteArray& digest) { return QString::fromLatin1(digest.toHex()); }

QString CodificaBase64(const QString& texto) {
    static const char alfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    const QByteArray b = bytesOf(texto);
    QString out;
    out.reserve(b.size() * 4 / 3 + 2);
    unsigned acc = 0;
    int bits = 0;
    for (char ch : b) {
        acc = (acc << 8) | static_cast<unsigned char>(ch);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.append(QLatin1Char(alfabeto[acc >> bits]));
            acc &= (1u << bits) - 1;
        }
    }
    if (bits > 0) out.append(QLatin1Char(alfabeto[acc << (6 - bits)]));
    return out;
}

}  // namespace Rotinas
