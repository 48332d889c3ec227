#pragma once
// The statements the third-generation save links the note's cattle orders and bulletins with.
namespace purchase {

extern const char Q_InsereOrdemCompraGadoV3_SQL[];
extern const char Q_NotaDoBoletimV3_SQL[];
extern const char Q_ImprimeNotaDevolucaoV3_SQL[];
extern const char Q_RegraReembolsoV3_SQL[];

}  // namespace purchase
