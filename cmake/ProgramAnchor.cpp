// Gives the program library a first source file; the folders of the program add the rest.
namespace zelkora {
int ProgramLibraryAnchor() { return 0; }
}  // namespace zelkora
