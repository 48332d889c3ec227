#pragma once
// Where the outgoing-invoice engine reads its notes from: the note query, the item query of the
// current note, the company's parameters and the freight row, and the running form number. The
// invoiced-notes screen is one source (form A); the stand-alone-invoice screen's queries another
// (form B), which numbers nothing and has neither parameters nor freight.
namespace platform::db {
class Query;
}

namespace printing {

class FonteNotaSaida {
public:
    virtual ~FonteNotaSaida() = default;
    virtual platform::db::Query* Notas() = 0;
    virtual platform::db::Query* Itens() = 0;
    // Null where the source has none.
    virtual platform::db::Query* Parametros() = 0;
    virtual platform::db::Query* Frete() = 0;
    // The number the next form carries, and whether the screen controls the form numbers.
    virtual qint64& NumeroNotaInicial() = 0;
    virtual double ControlaFormulario() const = 0;
};

// The queries of the stand-alone-invoice screen the service invoice prints, as that screen has
// parameterised them: the notes, the service items of one note and its service-tax rows (both
// with the parameter sequencial_nota_saida).
class ConsultasNotaAvulsa {
public:
    virtual ~ConsultasNotaAvulsa() = default;
    virtual platform::db::Query* Q_NotaSaida() = 0;
    virtual platform::db::Query* Q_Itens() = 0;
    virtual platform::db::Query* Q_Tributacao() = 0;
};

}  // namespace printing
